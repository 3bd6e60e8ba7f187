#pragma once
// Money arithmetic that stops at the 64-bit bound instead of wrapping round or throwing: a
// formula that could leave the range gives the nearest value the range holds.
#include <cstdint>

int64_t HeldSum(int64_t A, int64_t B);
int64_t HeldProduct(int64_t A, int64_t B);
// Base to the power Exponent (0 or more).
int64_t HeldPower(int64_t Base, int Exponent);
