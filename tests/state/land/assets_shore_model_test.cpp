// The corner model that the map templates are generated from: the shores it computes must be the
// pieces the game's own retiling would lay, and its check must catch any map that does not fit.
#include <gtest/gtest.h>

#include <set>
#include <ostream>

#include "../../assets/maps/shore_model.h"

namespace {

using namespace brumo_maps;

GroundMap AllGrass() {
  GroundMap ground;
  ground.fill(Ground::Grass);
  return ground;
}

// Row-major index from a zero-based row and column: At(5, 7) is 5 * kColumns + 7. The range is not
// checked, so a column past the edge would land in another row.
int At(int row, int column) { return row * kColumns + column; }

// For layouts that have a fitting piece everywhere. The expectation is not fatal: a problem fails
// the test, yet the codes are still returned. Layouts meant to be refused call ComputeTerrain
// directly.
CodeMap Compute(const GroundMap& ground, uint32_t seed = 1) {
  VariantSequence variants(seed);
  const TerrainResult result = ComputeTerrain(ground, variants);
  EXPECT_TRUE(result.problems.empty());
  return result.codes;
}

// The offsets lead from the water to the neighbour, negative towards north and west. The code
// shows which corners are wet, those facing the water: N gets 21, wet in both southern corners,
// and NW gets 29, wet in the south-east corner alone.
struct Neighbour {
  const char* name;
  int rowOffset, columnOffset;
  uint8_t code;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of a case instead of the
// raw bytes of the struct.
void PrintTo(const Neighbour& Case, std::ostream* Out) { *Out << Case.name; }

class ShoreModelWaterAmidGrass : public testing::TestWithParam<Neighbour> {};

// Irrigating a grass tile in the game leaves exactly these pieces around it.
TEST_P(ShoreModelWaterAmidGrass, NeighbourGetsTheGamesShorePiece) {
  GroundMap ground = AllGrass();
  ground[At(5, 7)] = Ground::Water;
  const CodeMap codes = Compute(ground);
  EXPECT_EQ(codes[At(5 + GetParam().rowOffset, 7 + GetParam().columnOffset)], GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(EightNeighbours, ShoreModelWaterAmidGrass,
                         testing::Values(Neighbour{"NW", -1, -1, 29}, Neighbour{"N", -1, 0, 21},
                                         Neighbour{"NE", -1, 1, 31}, Neighbour{"W", 0, -1, 22},
                                         Neighbour{"E", 0, 1, 23}, Neighbour{"SW", 1, -1, 28},
                                         Neighbour{"S", 1, 0, 20}, Neighbour{"SE", 1, 1, 30}),
                         [](const testing::TestParamInfo<Neighbour>& info) { return info.param.name; });

TEST(ShoreModel, TileBeyondTheNeighboursStaysGrassAndTheWaterStaysWater) {
  GroundMap ground = AllGrass();
  ground[At(5, 7)] = Ground::Water;
  const CodeMap codes = Compute(ground);
  // Ranges instead of exact codes keep the test independent of the variant the seed picks: water
  // lies from kWater to just below kPond, grass below kWater.
  EXPECT_GE(codes[At(5, 7)], kWater);
  EXPECT_LT(codes[At(5, 7)], kPond);
  EXPECT_LT(codes[At(3, 7)], kWater);
  EXPECT_LT(codes[At(5, 9)], kWater);
  EXPECT_TRUE(CheckShoreTable().empty());
}

// A round trip from code to corners and back, which two codes with the same corners could not both
// pass. Four corners make 16 combinations; all dry and all wet have no piece, which leaves 14.
TEST(ShoreModel, EveryShorePieceHasCornersOfItsOwn) {
  for (uint8_t code = kFirstShore; code <= kLastShore; ++code) {
    const auto corners = CornersOfCode(code);
    // Fatal, because the next line dereferences corners. The cast prints a number where a uint8_t
    // would stream as a character.
    ASSERT_TRUE(corners.has_value()) << int(code);
    EXPECT_EQ(ShorePieceFor(*corners), code);
  }
  EXPECT_FALSE(ShorePieceFor({false, false, false, false}).has_value());
  EXPECT_FALSE(ShorePieceFor({true, true, true, true}).has_value());
  for (uint8_t code : {16, 19, 34, 35}) EXPECT_FALSE(CornersOfCode(code).has_value()) << int(code);
}

// Off the plot nothing is water: water in the corner tile touches only three neighbours.
TEST(ShoreModel, WaterInTheCornerOfThePlot) {
  GroundMap ground = AllGrass();
  ground[At(0, 0)] = Ground::Water;
  const CodeMap codes = Compute(ground);
  EXPECT_EQ(codes[At(0, 1)], 23);
  EXPECT_EQ(codes[At(1, 0)], 20);
  EXPECT_EQ(codes[At(1, 1)], 30);
  EXPECT_LT(codes[At(0, 2)], kWater);
}

// Water at two opposite diagonals of a grass tile wets only those two corners.
TEST(ShoreModel, WaterAtOppositeDiagonals) {
  GroundMap ground = AllGrass();
  ground[At(4, 4)] = Ground::Water;
  ground[At(6, 6)] = Ground::Water;
  EXPECT_EQ(Compute(ground)[At(5, 5)], 33);
  // Back to plain grass: with the first pair still there, all four corners of (5, 5) would be wet
  // and no piece would fit.
  ground = AllGrass();
  ground[At(4, 6)] = Ground::Water;
  ground[At(6, 4)] = Ground::Water;
  EXPECT_EQ(Compute(ground)[At(5, 5)], 32);
}

struct Unbuildable {
  const char* name;
  Ground between;  // the tile between two water tiles, or next to one
  bool waterOnBothSides;
};

void PrintTo(const Unbuildable& Case, std::ostream* Out) { *Out << Case.name; }

class ShoreModelUnbuildable : public testing::TestWithParam<Unbuildable> {};

// Grass at (6, 5) between two waters is wet along its west and east edges, so in all four corners,
// and no piece has that. The tile above is wet in its southern corners only and still fits, hence
// exactly one problem. In the other cases the tile beside the water is not grass.
TEST_P(ShoreModelUnbuildable, IsReportedAtTheTile) {
  GroundMap ground = AllGrass();
  ground[At(6, 4)] = Ground::Water;
  if (GetParam().waterOnBothSides) ground[At(6, 6)] = Ground::Water;
  ground[At(6, 5)] = GetParam().between;
  VariantSequence variants(1);
  const TerrainResult result = ComputeTerrain(ground, variants);
  ASSERT_EQ(result.problems.size(), 1u);
  EXPECT_EQ(result.problems[0].row, 6);
  EXPECT_EQ(result.problems[0].column, 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShoreModelUnbuildable,
                         testing::Values(Unbuildable{"GrassOneTileWide", Ground::Grass, true},
                                         Unbuildable{"PondByWater", Ground::Pond, false},
                                         Unbuildable{"BurntByWater", Ground::Burnt, false},
                                         Unbuildable{"RockByWater", Ground::Rock, false}),
                         [](const testing::TestParamInfo<Unbuildable>& info) { return info.param.name; });

TEST(ShoreModel, GrassTwoTilesWideBetweenWatersIsAllShore) {
  GroundMap ground = AllGrass();
  ground[At(6, 4)] = Ground::Water;
  ground[At(6, 7)] = Ground::Water;
  const CodeMap codes = Compute(ground);
  EXPECT_EQ(codes[At(6, 5)], 23);
  EXPECT_EQ(codes[At(6, 6)], 22);
}

// Each test gets a freshly computed map; the failing cases spoil one entry of codes and leave
// ground as the layout to compare with.
class ShoreModelCheck : public testing::Test {
 protected:
  void SetUp() override {
    ground = AllGrass();
    ground[At(5, 7)] = Ground::Water;
    codes = Compute(ground);
  }
  GroundMap ground;
  CodeMap codes;
};

TEST_F(ShoreModelCheck, ComputedMapPassesTheCheck) { EXPECT_TRUE(CheckTerrain(ground, codes).empty()); }

TEST_F(ShoreModelCheck, WrongShorePieceIsCaught) {
  codes[At(4, 7)] = 20;  // water along the north edge where the water lies to the south
  EXPECT_FALSE(CheckTerrain(ground, codes).empty());
}

TEST_F(ShoreModelCheck, CodeOutsideTheGamesSetIsCaught) {
  // The corner tile is far from the water at (5, 7), so the bad code is expected to give one
  // problem, at its own place.
  codes[At(0, 0)] = 34;
  const auto problems = CheckTerrain(ground, codes);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].row, 0);
  EXPECT_EQ(problems[0].column, 0);
}

TEST_F(ShoreModelCheck, GrassWhereTheLayoutHasWaterIsCaught) {
  codes[At(5, 7)] = 2;
  EXPECT_FALSE(CheckTerrain(ground, codes).empty());
}

TEST(ShoreModel, VariantsFollowTheSeed) {
  const GroundMap ground = AllGrass();
  const CodeMap first = Compute(ground, 42);
  EXPECT_EQ(Compute(ground, 42), first);
  EXPECT_NE(Compute(ground, 43), first);
  // On an all-grass plot the codes are the variants alone. Comparing sets demands that each of 0
  // to 3 turns up and nothing else does, which seed 42 must satisfy.
  const std::set<uint8_t> used(first.begin(), first.end());
  EXPECT_EQ(used, (std::set<uint8_t>{0, 1, 2, 3}));
}

}  // namespace
