#pragma once
// Every change of the cash balance goes through here.
#include <cstdint>

// Books Amount (income positive) under money kind Kind; kinds above 7 count as 7. Never refuses.
void AddMoney(uint8_t Kind, int64_t Amount);
