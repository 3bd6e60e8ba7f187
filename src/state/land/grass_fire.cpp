#include "state/land/grass_fire.h"

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/land/placement.h"
#include "state/screen_door.h"

namespace {

constexpr int TriesPerPass = 201;

bool IsGrass(uint8_t Code) { return Code < 4; }

}  // namespace

int BurnRandomGrass(int Count) {
  int Burnt = 0;
  for (int Pass = 0; Pass < Count; ++Pass) {
    for (int Try = 0; Try < TriesPerPass; ++Try) {
      const auto Tile = static_cast<uint8_t>(Random(192) + 1);
      if (!IsGrass(State.TerrainMap[Tile]) || FindBuildingAt(Tile, false) != ocFree) continue;
      State.TerrainMap[Tile] = static_cast<uint8_t>(12 + Random(4));
      ReDrawMap();
      ++Burnt;
      break;
    }
  }
  return Burnt;
}
