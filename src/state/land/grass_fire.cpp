/*
 * Burns randomly drawn free grass tiles and redraws the map after each one. A pass that finds no
 * tile is skipped, so the result can be lower than Count.
 */
#include "state/land/grass_fire.h"

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/land/free_grass.h"
#include "state/screen_door.h"

int BurnRandomGrass(int Count) {
  int Burnt = 0;
  for (int Pass = 0; Pass < Count; ++Pass) {
    const uint8_t Tile = DrawFreeGrassTile();
    if (Tile == 0) continue;
    State.TerrainMap[Tile] = static_cast<uint8_t>(12 + Random(4));
    ReDrawMap();
    ++Burnt;
  }
  return Burnt;
}
