#include "state/land/terrain.h"

#include "state/internal_error.h"

namespace {

// Water corners of the shore pieces 20..33.
constexpr std::array<uint8_t, 14> ShoreCorners = {
    cnNW | cnNE,         // 20 water along the north edge
    cnSW | cnSE,         // 21 south edge
    cnNE | cnSE,         // 22 east edge
    cnNW | cnSW,         // 23 west edge
    cnNW | cnNE | cnSE,  // 24 land only in the south-west corner
    cnNE | cnSW | cnSE,  // 25 land only north-west
    cnNW | cnNE | cnSW,  // 26 land only south-east
    cnNW | cnSW | cnSE,  // 27 land only north-east
    cnNE,                // 28 water only north-east
    cnSE,                // 29 water only south-east
    cnNW,                // 30 water only north-west
    cnSW,                // 31 water only south-west
    cnNE | cnSW,         // 32
    cnNW | cnSE,         // 33
};

}  // namespace

std::optional<uint8_t> WaterCornersOf(uint8_t Code) {
  if (IsLand(Code)) return AllLandCorners;
  if (IsWater(Code)) return AllWaterCorners;
  if (IsShore(Code)) return ShoreCorners[Code - tcFirstShore];
  return std::nullopt;
}

uint8_t ShoreCodeOf(uint8_t WaterCorners) {
  for (size_t i = 0; i < ShoreCorners.size(); ++i)
    if (ShoreCorners[i] == WaterCorners) return static_cast<uint8_t>(tcFirstShore + i);
  RaiseInternalError("(rohy " + std::to_string(WaterCorners) + ")");
}

void CheckTile(int Tile) {
  if (Tile < 1 || Tile > TileCount) RaiseIndexError(Tile, 1, TileCount);
}

TTileEdgeFlags GetTileEdgeFlags(uint8_t Tile) {
  CheckTile(Tile);
  const int Column = (Tile - 1) % MapColumns;
  const int Row = (Tile - 1) / MapColumns;
  return {Column != 0, Column != MapColumns - 1, Row != 0, Row != MapRows - 1};
}

bool PositionExists(const TTileEdgeFlags& Flags, TBlockPos Pos) {
  const bool North = Pos <= bpNE, South = Pos >= bpSW;
  const bool West = Pos % 3 == 0, East = Pos % 3 == 2;
  return (!North || Flags.NotTopRow) && (!South || Flags.NotBottomRow) &&
         (!West || Flags.NotLeftColumn) && (!East || Flags.NotRightColumn);
}
