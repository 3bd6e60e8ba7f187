#pragma once
// Bought electricity and water.
#include <cstdint>

// What one unit bought per quarter costs: the same price the quarter turn charges.
int64_t SupplyUnitPrice();
