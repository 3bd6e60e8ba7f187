/*
 * Turns a mouse point into a tile number and a tile number into a building index. Tiles count from
 * 1 along the rows, so 0 stays free to mean no tile.
 */
#include "ui/main_window/map/hit_test.h"

#include <algorithm>

#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/terrain.h"

namespace {

constexpr int TileSize = 32;

bool CoversBlock(uint8_t Kind) { return IsLargeKind(Kind) || Kind == bkHouse; }
bool CoversOwnTile(uint8_t Kind) { return IsSmallKind(Kind) || Kind == bkCottage; }

bool Covers(const TBuilding& Building, int Tile) {
  if (CoversOwnTile(Building.Kind)) return Building.Tile == Tile;
  if (CoversBlock(Building.Kind))
    return std::ranges::any_of(BlockOffset, [&](int Offset) { return Building.Tile + Offset == Tile; });
  return false;
}

}  // namespace

uint8_t TileAtViewPoint(int X, int Y) {
  // Negative points need their own test: -5 / 32 is 0 in C++, so they would otherwise land in the
  // first row or column.
  if (X < 0 || Y < 0 || X >= MapColumns * TileSize || Y >= MapRows * TileSize) return 0;
  // With 16 columns the point (70, 40) lies in row 1, column 2, and gives 1 * 16 + 2 + 1 = 19.
  return static_cast<uint8_t>(Y / TileSize * MapColumns + X / TileSize + 1);
}

int32_t FindBuildingAtTile(uint8_t Tile) {
  for (int32_t Index = 0; Index < State.Buildings.Count(); ++Index) {
    const TBuilding& Building = State.Buildings[Index];
    if (Building.Plot == State.CurrentPlot && Covers(Building, Tile)) return Index;
  }
  return -1;
}
