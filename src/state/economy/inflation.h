#pragma once
// The yearly change of the price index, which rescales every price table.
#include <cstdint>

// Moves PriceIndex by Percent points and rescales the prices; shows a box and logs.
void ApplyInflation(int16_t Percent);
