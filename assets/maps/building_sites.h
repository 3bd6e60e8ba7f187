#pragma once
// Room for the 3 x 3 buildings (the house among them): how many such blocks fit side by side.
#include "shore_model.h"

namespace brumo_maps {

struct BuildingSites {
  int onGrass = 0;  // blocks of nine grass tiles
  int onWater = 0;  // blocks of nine water tiles, for a large waterworks
};

// Blocks centred on inner tiles, taken greedily row by row without overlapping.
BuildingSites CountBuildingSites(const CodeMap& codes);

}  // namespace brumo_maps
