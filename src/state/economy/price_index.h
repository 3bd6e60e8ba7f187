#pragma once
// Amounts that follow inflation: Round(Base x PriceIndex / 100), halves to even.
#include <cstdint>

int64_t IndexedAmount(int32_t Base);
