/*
 * Checks how BurnRandomGrass picks its tiles at random: it burns only grass that no building
 * covers, and its number of random draws is fixed when it finds none. The fixture covers the plot
 * with rock and sets the seed, so a test adds just the grass it needs.
 */
#include "state/land/grass_fire.h"

#include <gtest/gtest.h>

#include "platform/rtl.h"
#include "state/buildings/registry.h"
#include "state/game_state.h"
#include "support/state_fixture.h"

namespace {

class BurnRandomGrassTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    State.CurrentPlot = 1;
    State.PlotCount = 1;
    for (int Tile = 1; Tile <= 192; ++Tile) State.TerrainMap[Tile] = 16;  // rock everywhere
    State.Buildings.Create();
    AddBuilding(25, 100, 0, 0, 0, 1, 1, 0);  // the house
    RandSeed = 77;
  }
};

TEST_F(BurnRandomGrassTest, APlotWithoutFreeGrassBurnsNothingAndStillMakesEveryTry) {
  State.TerrainMap[1] = 2;  // grass, but the house stands on it
  const uint32_t Before = RandSeed;
  EXPECT_EQ(BurnRandomGrass(2), 0);
  uint32_t Expected = Before;
  // Replays the generator: 201 draws for each of the two passes, 402 in all, with the 32-bit
  // overflow being part of the step.
  for (int Try = 0; Try < 2 * 201; ++Try) Expected = Expected * 134775813u + 1u;
  EXPECT_EQ(RandSeed, Expected);
  EXPECT_EQ(State.TerrainMap[1], 2);
}

TEST_F(BurnRandomGrassTest, TheOneFreeGrassTileBurnsOnceAndTheSecondPassFindsNone) {
  State.TerrainMap[100] = 1;
  EXPECT_EQ(BurnRandomGrass(2), 1);
  // Burnt ground has four variants, 12 to 15.
  EXPECT_GE(State.TerrainMap[100], 12);
  EXPECT_LE(State.TerrainMap[100], 15);
  for (int Tile = 1; Tile <= 192; ++Tile)
    if (Tile != 100) {
      EXPECT_EQ(State.TerrainMap[Tile], 16) << Tile;
    }
}

}  // namespace
