/*
 * Copies a tile's 3 x 3 surroundings out of TerrainMap and back, so that a command can change them
 * together.
 */
#include "state/land/working_block.h"

#include "state/game_state.h"

TWorkingBlock FillWorkingBlock(uint8_t Tile) {
  TWorkingBlock Block;
  Block.Tile = Tile;
  Block.Flags = GetTileEdgeFlags(Tile);
  Block.Inner = IsInner(Block.Flags);
  // The edge test stops offsets from wrapping into another row: tile 16 ends the first row, and 16
  // + 1 would be tile 17 at the start of the second.
  for (int Pos = 0; Pos < BlockSize; ++Pos)
    if (PositionExists(Block.Flags, static_cast<TBlockPos>(Pos)))
      Block.Codes[Pos] = State.TerrainMap[Tile + BlockOffset[Pos]];
  return Block;
}

void WriteBackWorkingBlock(const TWorkingBlock& Block) {
  for (int Pos = 0; Pos < BlockSize; ++Pos)
    if (PositionExists(Block.Flags, static_cast<TBlockPos>(Pos)))
      State.TerrainMap[Block.Tile + BlockOffset[Pos]] = Block.Codes[Pos];
}
