#pragma once
// Terrain codes, the corner model of the shore pieces, and the tile grid with its edges.
#include <array>
#include <cstdint>
#include <optional>

// TTerrainCode groups; where a rule creates a code of a group of four it picks base + Random(4).
inline constexpr uint8_t tcGrass = 0;
inline constexpr uint8_t tcWater = 4;
inline constexpr uint8_t tcPond = 8;
inline constexpr uint8_t tcBurnt = 12;
inline constexpr uint8_t tcRock = 16;
inline constexpr uint8_t tcFirstShore = 20;
inline constexpr uint8_t tcLastShore = 33;
inline constexpr uint8_t tcLastValid = 35;  // 34 and 35 are not in play

inline bool IsGrass(uint8_t Code) { return Code <= 3; }
inline bool IsWater(uint8_t Code) { return Code >= 4 && Code <= 7; }
inline bool IsPond(uint8_t Code) { return Code >= 8 && Code <= 11; }
inline bool IsBurnt(uint8_t Code) { return Code >= 12 && Code <= 15; }
inline bool IsRock(uint8_t Code) { return Code >= 16 && Code <= 19; }
inline bool IsShore(uint8_t Code) { return Code >= tcFirstShore && Code <= tcLastShore; }
// Grass, pond and burnt ground: four land corners.
inline bool IsLand(uint8_t Code) { return IsGrass(Code) || (Code >= 8 && Code <= 15); }

// Corner model: one bit per corner, set for water.
enum TCorner : uint8_t { cnNW = 1, cnNE = 2, cnSW = 4, cnSE = 8 };
inline constexpr uint8_t AllLandCorners = 0;
inline constexpr uint8_t AllWaterCorners = cnNW | cnNE | cnSW | cnSE;

// The water corners of a code; none for rock and codes 34, 35 (they have no corner pattern).
std::optional<uint8_t> WaterCornersOf(uint8_t Code);
// The shore piece of a mixed pattern (neither all land nor all water).
uint8_t ShoreCodeOf(uint8_t WaterCorners);

// The grid: 12 rows of 16 tiles, tile = row x 16 + column + 1.
inline constexpr int MapColumns = 16;
inline constexpr int MapRows = 12;
inline constexpr int TileCount = MapColumns * MapRows;

// A tile number outside 1..192 never reaches the map: it is an internal error.
void CheckTile(int Tile);

struct TTileEdgeFlags {
  bool NotLeftColumn = false;
  bool NotRightColumn = false;
  bool NotTopRow = false;
  bool NotBottomRow = false;
};
TTileEdgeFlags GetTileEdgeFlags(uint8_t Tile);
inline bool IsInner(const TTileEdgeFlags& Flags) {
  return Flags.NotLeftColumn && Flags.NotRightColumn && Flags.NotTopRow && Flags.NotBottomRow;
}

// Positions of the 3 x 3 block around a tile, in reading order (the centre is 4).
enum TBlockPos : uint8_t { bpNW, bpN, bpNE, bpW, bpCentre, bpE, bpSW, bpS, bpSE };
inline constexpr int BlockSize = 9;
inline constexpr std::array<int, BlockSize> BlockOffset = {-17, -16, -15, -1, 0, 1, 15, 16, 17};
// The eight neighbours in the order the rules examine them.
inline constexpr std::array<TBlockPos, 8> NeighbourOrder = {bpNW, bpN, bpNE, bpW,
                                                            bpE,  bpSW, bpS, bpSE};
// The position lies on the plot (the centre always does).
bool PositionExists(const TTileEdgeFlags& Flags, TBlockPos Pos);
