/*
 * Removes the shown plot with RemoveShownPlot and checks that later plots move down one number,
 * both in their working map files and in their building records. Plot 1 is shown afterwards with
 * its map loaded, and removing the last remaining plot is refused.
 */
#include "state/land/plot_removal.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "state/buildings/registry.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/map_file.h"
#include "support/working_plots.h"
#include "state_fixture.h"

namespace {

class PlotRemovalTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    State.Buildings.Create();
  }
};

TEST_F(PlotRemovalTest, EachLaterPlotTakesTheNumberBeforeItWithItsBuildings) {
  struct TCase {
    uint8_t Plots, Shown;
    std::vector<uint8_t> MapsAfter;  // the code of each remaining working map
  } const Cases[] = {
      {3, 2, {1, 3}},
      {4, 1, {2, 3, 4}},
      {3, 3, {1, 2}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << int(Case.Plots) << " plots, " << int(Case.Shown) << " shown");
    State.Buildings.Create();
    // The tile keeps the old plot number as a tag, so the loop at the end can tell where each
    // record came from.
    for (uint8_t Plot = 1; Plot <= Case.Plots; ++Plot)
      if (Plot != Case.Shown) AddBuilding(bkWarehouse, 90, 0, 0, 0, Plot, Plot, 1000);  // tile = old plot
    WriteWorkingPlots(Case.Plots, Case.Shown);
    ASSERT_TRUE(RemoveShownPlot());
    EXPECT_EQ(State.PlotCount, Case.Plots - 1);
    EXPECT_EQ(State.CurrentPlot, 1);
    EXPECT_EQ(State.TerrainMap[5], Case.MapsAfter[0]);
    for (uint8_t Plot = 1; Plot < Case.Plots; ++Plot)
      EXPECT_EQ(ReadMapBytes(WorkingMapFileName(Plot))[0], Case.MapsAfter[Plot - 1]) << int(Plot);
    // The shift frees the highest number, whichever plot was removed.
    EXPECT_FALSE(FileExists(WorkingMapFileName(Case.Plots)));
    // With plot 2 of 3 removed, tag 1 stays on plot 1 and tag 3 moves to plot 2.
    for (const TBuilding& Building : State.Buildings)
      EXPECT_EQ(Building.Plot, Building.Tile < Case.Shown ? Building.Tile : Building.Tile - 1) << int(Building.Tile);
  }
}

TEST_F(PlotRemovalTest, TheOnlyPlotStays) {
  WriteWorkingPlots(1, 1);
  EXPECT_FALSE(RemoveShownPlot());
  EXPECT_EQ(State.PlotCount, 1);
  EXPECT_TRUE(FileExists(WorkingMapFileName(1)));
}

}  // namespace
