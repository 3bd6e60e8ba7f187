/*
 * Buys a plot through AddPlotFromTemplate and checks that its map lands in the working file of the
 * next number and its price in the money, the total for mkOther and the company value, while the
 * shown plot stays.
 */
#include <gtest/gtest.h>

#include <string>

#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/plot_purchase.h"
#include "support/state_fixture.h"

namespace {

class PlotPurchaseTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ProgramDir.MakeFolders("Save/Workdir");
    State.PlotCount = 2;
    State.CurrentPlot = 2;
    State.PlotPrice = 2500000;
    State.Money = 3000000;
    State.CompanyValue = 1000000;
  }
};

TEST_F(PlotPurchaseTest, TheTemplateBecomesTheNewLastPlotOverALeftoverMap) {
  ProgramDir.WriteRaw("Save/Workdir/Mapa3.sav", std::string(192, '\x05'));  // an earlier game's plot 3
  TMapBytes Template;
  for (size_t Tile = 0; Tile < Template.size(); ++Tile) Template[Tile] = static_cast<uint8_t>(Tile % 36);

  AddPlotFromTemplate(Template);

  EXPECT_EQ(ProgramDir.ReadRaw("Save/Workdir/Mapa3.sav"), std::string(Template.begin(), Template.end()));
  EXPECT_EQ(State.PlotCount, 3);
  EXPECT_EQ(State.CurrentPlot, 2);
  // 3,000,000 less the price of 2,500,000; the company value grows by the same price, from
  // 1,000,000 to 3,500,000.
  EXPECT_EQ(State.Money, 500000);
  EXPECT_EQ(State.TotalByKind[mkOther], -2500000);
  EXPECT_EQ(State.CompanyValue, 3500000);
}

}  // namespace
