#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "state/buildings/registry.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/plot_removal.h"
#include "support/state_fixture.h"

namespace {

std::string PlotMap(int Plot) { return std::string(192, static_cast<char>(Plot)); }

class PlotRemovalTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ProgramDir.MakeFolders("Save/Workdir");
    State.Buildings.Create();
  }
  // Plots 1..Count, each map filled with its own number, and one building on each.
  void OwnPlots(int Count, int Shown) {
    State.PlotCount = static_cast<uint8_t>(Count);
    State.CurrentPlot = static_cast<uint8_t>(Shown);
    for (int Plot = 1; Plot <= Count; ++Plot) {
      ProgramDir.WriteRaw(MapPath(Plot), PlotMap(Plot));
      if (Plot != Shown) AddBuilding(bkHenHouse, 100, 0, 0, 0, static_cast<uint8_t>(20 + Plot), static_cast<uint8_t>(Plot), 0);
    }
  }
  static std::string MapPath(int Plot) { return "Save/Workdir/Mapa" + std::to_string(Plot) + ".sav"; }
  bool MapExists(int Plot) const { return std::filesystem::exists(ProgramDir.Path() / MapPath(Plot)); }
};

TEST_F(PlotRemovalTest, LaterPlotsMoveDownWithTheirBuildingsAndPlotOneIsShown) {
  OwnPlots(4, 2);
  ASSERT_TRUE(RemoveShownPlot());

  EXPECT_EQ(State.PlotCount, 3);
  EXPECT_EQ(State.CurrentPlot, 1);
  EXPECT_EQ(ProgramDir.ReadRaw(MapPath(1)), PlotMap(1));
  EXPECT_EQ(ProgramDir.ReadRaw(MapPath(2)), PlotMap(3));
  EXPECT_EQ(ProgramDir.ReadRaw(MapPath(3)), PlotMap(4));
  EXPECT_FALSE(MapExists(4));
  EXPECT_EQ(State.TerrainMap[1], 1);
  // Each building keeps its own land: tile 20 + n was built on old plot n.
  ASSERT_EQ(State.Buildings.Count(), 3);
  for (int32_t Index = 0; Index < 3; ++Index) {
    const TBuilding& Building = State.Buildings[Index];
    const int OldPlot = Building.Tile - 20;
    EXPECT_EQ(Building.Plot, OldPlot > 2 ? OldPlot - 1 : OldPlot) << Index;
  }
}

TEST_F(PlotRemovalTest, TheLastPlotLeavesWithoutMovingAnyMap) {
  OwnPlots(3, 3);
  ASSERT_TRUE(RemoveShownPlot());
  EXPECT_EQ(State.PlotCount, 2);
  EXPECT_EQ(ProgramDir.ReadRaw(MapPath(2)), PlotMap(2));
  EXPECT_FALSE(MapExists(3));
  EXPECT_EQ(State.CurrentPlot, 1);
}

TEST_F(PlotRemovalTest, TheOnlyPlotStays) {
  OwnPlots(1, 1);
  State.TerrainMap.Fill(7);
  EXPECT_FALSE(RemoveShownPlot());
  EXPECT_EQ(State.PlotCount, 1);
  EXPECT_TRUE(MapExists(1));
  EXPECT_EQ(State.TerrainMap[1], 7);
}

}  // namespace
