/*
 * Finds a free grass tile by drawing at random instead of listing candidates, so on a crowded plot
 * it may return 0 although a free tile exists.
 */
#include "state/land/free_grass.h"

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/land/placement.h"
#include "state/land/terrain.h"

namespace {

constexpr int Tries = 201;

}  // namespace

uint8_t DrawFreeGrassTile() {
  for (int Try = 0; Try < Tries; ++Try) {
    const auto Tile = static_cast<uint8_t>(Random(TileCount) + 1);
    // The terrain is tested first because FindBuildingAt builds a table of the plot and writes log
    // lines on each call.
    if (IsGrass(State.TerrainMap[Tile]) && FindBuildingAt(Tile, false) == ocFree) return Tile;
  }
  return 0;
}
