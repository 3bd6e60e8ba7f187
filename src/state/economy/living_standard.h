#pragma once
// The player's social class 0..10 from the farm's net worth against price-indexed bounds.
#include <cstdint>

// Logs one line on every call.
uint8_t GetLivingStandard();
