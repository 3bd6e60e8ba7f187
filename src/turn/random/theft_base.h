#pragma once
// What a thief finds worth taking at the player's living standard, before the price index.
#include <cstdint>

// Logs the living standard's line, as every reading of it does.
int64_t GetTheftBase();
