#pragma once
// What joining the EFS costs: fixed crowns by the living standard, not scaled by PriceIndex.
#include <cstdint>

int64_t EfsEntryFee(uint8_t LivingStandard);
// A popular farmer joins for nothing.
inline constexpr uint8_t FreeEfsEntryPopularity = 8;
