/*
 * Counts non-overlapping 3 x 3 blocks of plain grass and of open water in a finished code map,
 * with a separate greedy pass for each.
 */
#include "building_sites.h"

namespace brumo_maps {
namespace {

// Shore pieces, codes 20 to 33, fail this test although their ground is grass.
bool IsGrass(uint8_t code) { return code < kWater; }
bool IsWater(uint8_t code) { return code >= kWater && code < kPond; }

int CountBlocks(const CodeMap& codes, bool (*fits)(uint8_t)) {
  std::array<bool, kTiles> taken{};
  int blocks = 0;
  for (int row = 1; row < kRows - 1; ++row) {
    // Centres keep one tile away from the edge, so the reads around them stay on the map.
    for (int column = 1; column < kColumns - 1; ++column) {
      bool free = true;
      for (int r = row - 1; r <= row + 1; ++r)
        for (int c = column - 1; c <= column + 1; ++c)
          free = free && fits(codes[r * kColumns + c]) && !taken[r * kColumns + c];
      if (!free) continue;
      for (int r = row - 1; r <= row + 1; ++r)
        for (int c = column - 1; c <= column + 1; ++c) taken[r * kColumns + c] = true;
      ++blocks;
    }
  }
  return blocks;
}

}  // namespace

BuildingSites CountBuildingSites(const CodeMap& codes) {
  return {CountBlocks(codes, IsGrass), CountBlocks(codes, IsWater)};
}

}  // namespace brumo_maps
