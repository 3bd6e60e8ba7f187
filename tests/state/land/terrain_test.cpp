/*
 * Checks the tile geometry and the corner model of terrain codes. Tiles 1 to 192 lie in 12 rows of
 * 16; GetTileEdgeFlags says on which sides a tile has neighbours, and PositionExists uses those
 * flags to pick valid steps around it. WaterCornersOf describes a code by which of its four
 * corners are water, and ShoreCodeOf goes back from corners to code.
 */
#include <gtest/gtest.h>

#include <set>

#include "state/internal_error.h"
#include "state/land/terrain.h"

namespace {

TEST(TerrainTest, EdgeFlagsOfCornersBordersAndInnerTiles) {
  struct TCase {
    uint8_t Tile;
    TTileEdgeFlags Flags;  // NotLeft, NotRight, NotTop, NotBottom
  };
  const TCase Cases[] = {
      {1, {false, true, false, true}},    {16, {true, false, false, true}},
      {17, {false, true, true, true}},    {32, {true, false, true, true}},
      {18, {true, true, true, true}},     {177, {false, true, true, false}},
      {192, {true, false, true, false}},  {100, {true, true, true, true}},
      {8, {true, true, false, true}},     {185, {true, true, true, false}},
  };
  for (const TCase& Case : Cases) {
    const TTileEdgeFlags Flags = GetTileEdgeFlags(Case.Tile);
    SCOPED_TRACE(testing::Message() << "tile " << int(Case.Tile));
    EXPECT_EQ(Flags.NotLeftColumn, Case.Flags.NotLeftColumn);
    EXPECT_EQ(Flags.NotRightColumn, Case.Flags.NotRightColumn);
    EXPECT_EQ(Flags.NotTopRow, Case.Flags.NotTopRow);
    EXPECT_EQ(Flags.NotBottomRow, Case.Flags.NotBottomRow);
  }
}

// Offsets alone would wrap: from 33 the step west gives 32, in the last column of the row above,
// so the flags must be asked first.
std::set<int> ExistingNeighbours(uint8_t Tile) {
  std::set<int> Tiles;
  for (TBlockPos Pos : NeighbourOrder)
    if (PositionExists(GetTileEdgeFlags(Tile), Pos)) Tiles.insert(Tile + BlockOffset[Pos]);
  return Tiles;
}

TEST(TerrainTest, NeighboursExistOnlyOnThePlotWithoutWrappingColumns) {
  EXPECT_EQ(ExistingNeighbours(1), (std::set<int>{2, 17, 18}));
  EXPECT_EQ(ExistingNeighbours(192), (std::set<int>{175, 176, 191}));
  EXPECT_EQ(ExistingNeighbours(33), (std::set<int>{17, 18, 34, 49, 50}));  // column 0
  EXPECT_EQ(ExistingNeighbours(48), (std::set<int>{31, 32, 47, 63, 64}));  // column 15
  EXPECT_EQ(ExistingNeighbours(18), (std::set<int>{1, 2, 3, 17, 19, 33, 34, 35}));
  int Inner = 0;
  for (int Tile = 1; Tile <= TileCount; ++Tile) Inner += IsInner(GetTileEdgeFlags(Tile));
  // 12 rows and 16 columns, each without the two outer ones.
  EXPECT_EQ(Inner, 10 * 14);
}

TEST(TerrainTest, TilesOffTheMapAreInternalErrors) {
  // 0 and 193 are the nearest numbers outside the map.
  EXPECT_THROW(GetTileEdgeFlags(0), EInternalError);
  EXPECT_THROW(GetTileEdgeFlags(193), EInternalError);
  EXPECT_THROW(CheckTile(-1), EInternalError);
}

TEST(TerrainTest, CornerModelGivesEveryMixedPatternExactlyOneShorePiece) {
  std::set<uint8_t> Patterns;
  for (uint8_t Code = tcFirstShore; Code <= tcLastShore; ++Code) {
    const auto Corners = WaterCornersOf(Code);
    // Ends the test on failure, as the lines below dereference the optional.
    ASSERT_TRUE(Corners.has_value());
    EXPECT_NE(*Corners, AllLandCorners);
    EXPECT_NE(*Corners, AllWaterCorners);
    EXPECT_EQ(ShoreCodeOf(*Corners), Code);
    Patterns.insert(*Corners);
  }
  // Four corners give 16 patterns; without all land and all water 14 remain, so this size shows
  // that no two codes share one.
  EXPECT_EQ(Patterns.size(), 14u);
  // Spot checks of the pictures: 20 water along the north edge, 29 water only south-east.
  EXPECT_EQ(WaterCornersOf(20), cnNW | cnNE);
  EXPECT_EQ(WaterCornersOf(29), cnSE);
  EXPECT_EQ(WaterCornersOf(32), cnNE | cnSW);
}

TEST(TerrainTest, GroundAndWaterHaveFullPatternsAndRockHasNone) {
  for (uint8_t Code : {0, 3, 8, 11, 12, 15}) EXPECT_EQ(WaterCornersOf(Code), AllLandCorners);
  for (uint8_t Code : {4, 7}) EXPECT_EQ(WaterCornersOf(Code), AllWaterCorners);
  // 36 and 255 lie past the codes a map may hold and get no pattern rather than an error.
  for (uint8_t Code : {16, 19, 34, 35, 36, 255}) EXPECT_FALSE(WaterCornersOf(Code).has_value());
}

}  // namespace
