/*
 * Checks ApplyInflation against the global State: a test sets prices, applies whole percentage
 * points and reads the results back. The points are added to PriceIndex and the prices are
 * rescaled by the new index over the old one, so an expected price is Price * (Index + Percent) /
 * Index. The fixture starts at index 100, where one point is one percent of a price.
 */
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/economy/inflation.h"
#include "support/state_fixture.h"

namespace {

class InflationTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    State.PriceIndex = 100;
  }
};

// Fill gives a table one price throughout, so a slot that the rescaling skipped would keep its old
// price and fail in the loops below.
TEST_F(InflationTest, FivePercentAtOneHundredRescalesEveryPriceTable) {
  State.AnimalFemalePrice.Fill(50000);
  State.AnimalMalePrice.Fill(40);
  State.AnimalYoungPrice.Fill(75);
  State.SmallBuildingPrice.Fill(20000);
  State.LargeBuildingPrice.Fill(4000000);
  State.EmployeeWageDemand.Fill(3000);
  State.EmployeeWage.Fill(3000);
  State.FoodBuyPrice = 80;
  State.FoodSellPrice = 75;
  State.CompanyValue = 200820;
  State.PlotPrice = 2500000;

  ApplyInflation(5);

  EXPECT_EQ(State.PriceIndex, 105);
  for (int i = 0; i <= 5; ++i) {
    EXPECT_EQ(State.AnimalFemalePrice[i], 52500);
    EXPECT_EQ(State.AnimalMalePrice[i], 42);
    EXPECT_EQ(State.AnimalYoungPrice[i], 79);  // 78.75
  }
  for (int i = 0; i <= 11; ++i) {
    EXPECT_EQ(State.SmallBuildingPrice[i], 21000);
    EXPECT_EQ(State.LargeBuildingPrice[i], 4200000);
  }
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(State.EmployeeWageDemand[i], 3150);
    EXPECT_EQ(State.EmployeeWage[i], 3000);  // wages follow the demands by their own rules
  }
  EXPECT_EQ(State.FoodBuyPrice, 84);
  // 75 * 1.05 = 78.75 goes to the nearest whole number; cutting it off would leave 78.
  EXPECT_EQ(State.FoodSellPrice, 79);
  EXPECT_EQ(State.CompanyValue, 210861);
  EXPECT_EQ(State.PlotPrice, 2625000);
}

struct TRescaleCase {
  int32_t Index;
  int16_t Percent;
  int32_t Price;
  int32_t Rescaled;
};

TEST_F(InflationTest, RescalingRoundsHalvesToEven) {
  // The first row tells points from percent: 52500 * 108 / 105 = 54000, while three percent on the
  // price would give 54075.
  const TRescaleCase Cases[] = {
      {105, 3, 52500, 54000},
      {100, 2, 25, 26},  // 25.5
      {100, 2, 75, 76},  // 76.5
      {100, 2, 125, 128},  // 127.5
      {100, 1, 50, 50},  // 50.5
      // Past index 537 the hundredfold of the largest price leaves the 32-bit range.
      {540, 10, 21600000, 22000000},
      {600, 4, 24000000, 24160000},
  };
  for (const TRescaleCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << Case.Price << " at " << Case.Index << " +" << Case.Percent);
    // ApplyInflation moves the index, so each row sets it anew together with the one price it
    // checks.
    State.PriceIndex = Case.Index;
    State.LargeBuildingPrice[11] = Case.Price;
    ApplyInflation(Case.Percent);
    EXPECT_EQ(State.LargeBuildingPrice[11], Case.Rescaled);
    EXPECT_EQ(State.PriceIndex, Case.Index + Case.Percent);
  }
}

TEST_F(InflationTest, FoodPricesStopAt255InsteadOfWrapping) {
  State.PriceIndex = 300;
  State.FoodBuyPrice = 250;
  State.FoodSellPrice = 240;
  ApplyInflation(10);
  EXPECT_EQ(State.FoodBuyPrice, 255);  // 258.33 would wrap to 2
  EXPECT_EQ(State.FoodSellPrice, 248);
}

TEST_F(InflationTest, ShowsItsBoxAndLogs) {
  // Reading the log here drops what was written before, so the later read returns the two
  // inflation lines alone.
  NewLogTexts();
  ApplyInflation(4);
  // A negative percent lowers the index: 100 + 4 - 3 = 101. The box shows the figure without its
  // sign, the log keeps it.
  ApplyInflation(-3);
  ASSERT_EQ(ScriptedHost.Boxes.size(), 2u);
  EXPECT_EQ(ScriptedHost.Boxes[0].Text, "Nastala 4% inflace.");
  EXPECT_EQ(ScriptedHost.Boxes[0].Caption, "Inflace");
  EXPECT_EQ(ScriptedHost.Boxes[0].Flags, 64);
  EXPECT_EQ(ScriptedHost.Boxes[1].Text, "Nastala 3% deflace (opak inflace).");
  EXPECT_EQ(ScriptedHost.Boxes[1].Caption, "Deflace");
  EXPECT_EQ(ScriptedHost.Boxes[1].Flags, 64);
  EXPECT_EQ(NewLogTexts(), (std::vector<std::string>{"Inflace: 4%", "Inflace: -3%"}));
  EXPECT_EQ(State.PriceIndex, 101);
}

TEST_F(InflationTest, ZeroPercentDoesNothingAtAll) {
  State.FoodBuyPrice = 80;
  NewLogTexts();
  ApplyInflation(0);
  EXPECT_EQ(State.PriceIndex, 100);
  EXPECT_EQ(State.FoodBuyPrice, 80);
  EXPECT_TRUE(ScriptedHost.Boxes.empty());
  EXPECT_TRUE(NewLogTexts().empty());
}

}  // namespace
