#pragma once
// Which employees a building kind needs.
#include <cstdint>

// 1 workers, 2 power-station staff, 3 waterworks staff, 4 vets (the employee kind + 1);
// 0 for the dormitories, the cottage, the house and unknown kinds, which employ nobody.
uint8_t GetStaffCategory(uint8_t Kind);

// A building of a kind that employs nobody but still lacks staff: the rules never make one.
[[noreturn]] void RaiseNoStaffCategory();
