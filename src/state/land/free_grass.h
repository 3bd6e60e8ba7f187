#pragma once
// A random tile of free grass on the plot on show, as fires and the witch look for one.
#include <cstdint>

// Up to 201 draws of a tile 1..192; the first that is grass with no building on it, or 0 when
// every try fails.
uint8_t DrawFreeGrassTile();
