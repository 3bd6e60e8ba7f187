#pragma once
// The 3 x 3 working copy of the terrain around the tile a map command acts on.
#include <array>
#include <cstdint>

#include "state/land/terrain.h"

struct TWorkingBlock {
  uint8_t Tile = 0;
  TTileEdgeFlags Flags;
  bool Inner = false;
  std::array<uint8_t, BlockSize> Codes{};  // by TBlockPos; positions off the plot hold 0

  uint8_t& Centre() { return Codes[bpCentre]; }
  uint8_t Centre() const { return Codes[bpCentre]; }
};

TWorkingBlock FillWorkingBlock(uint8_t Tile);
// Writes the centre and the neighbours on the plot back into TerrainMap.
void WriteBackWorkingBlock(const TWorkingBlock& Block);
