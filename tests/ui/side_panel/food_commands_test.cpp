/*
 * Checks the food box of tab 5: its figures, the button that swaps it with the groups' box, and
 * the buttons that buy and sell. SetUp gives 1500 food, storage for 1000 and prices of 80 to buy
 * and 75 to sell, and the expected texts and sums follow from these. A deal takes its amount from
 * SpinEdit6 and moves the price for the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/kinds.h"
#include "state/screen_door.h"
#include "side_panel_fixture.h"

namespace {

class FoodBoxTest : public SidePanelTest {
 protected:
  void SetUp() override {
    SidePanelTest::SetUp();
    AddWorkingBuilding(bkWarehouse, 1000);
    State.Year = 3;
    State.Food = 1500;
    State.FoodBuyPrice = 80;
    State.FoodSellPrice = 75;
    Rebuild(5);
    NewLogTexts();
  }
  // Joins the labels in a fixed order: stock, storage, the word for surplus or free room with its
  // amount, selling price, buying price.
  std::string Figures() {
    return Form->Label103.Caption() + " " + Form->Label105.Caption() + " " + Form->Label107.Caption() + " " +
           Form->Label108.Caption() + " " + Form->Label111.Caption() + " " + Form->Label112.Caption();
  }
};

TEST_F(FoodBoxTest, TheToggleSwapsTheBoxesAndEveryRebuildReleasesIt) {
  Form->SpeedButton13.Click();
  EXPECT_TRUE(Form->SpeedButton13.Down());
  EXPECT_TRUE(Form->GroupBox13.Visible());
  EXPECT_FALSE(Form->GroupBox10.Visible());
  EXPECT_EQ(Figures(), "1500ks 1000ks Přebytek: 500ks 75Kč/ks 80Kč/ks");
  EXPECT_EQ(NewLogTexts().front(), "Přepnuto na informace o jídle");
  Form->SpeedButton13.Click();
  EXPECT_FALSE(Form->GroupBox13.Visible());
  EXPECT_TRUE(Form->GroupBox10.Visible());
  EXPECT_EQ(NewLogTexts(), std::vector<std::string>{"Přepnuto na informace o uskupeních"});
  // Opens the food box again, so that the rebuild has a pressed button to release.
  Form->SpeedButton13.Click();
  Rebuild(5);
  EXPECT_FALSE(Form->SpeedButton13.Down());
  EXPECT_FALSE(Form->GroupBox13.Visible());
  EXPECT_TRUE(Form->GroupBox10.Visible());
}

// The amount goes back to 1000 and the buttons follow it, also when the field held 1000 already.
TEST_F(FoodBoxTest, FoodInfoResetsTheAmountAndItsButtons) {
  Form->SpinEdit6.UserSetValue(200);
  // The stock of 200 is less than the reset amount of 1000, so selling is off, while 100000 crowns
  // cover the 80000 for buying.
  State.Food = 200;
  Form->ShowFoodInfo();
  EXPECT_EQ(Figures(), "200ks 1000ks Volné: 800ks 75Kč/ks 80Kč/ks");
  EXPECT_EQ(Form->SpinEdit6.Value(), 1000);
  EXPECT_TRUE(Form->Button2.Enabled());
  EXPECT_FALSE(Form->Button3.Enabled());
  State.Food = 5000;
  // Now the reverse: 1000 crowns cannot pay 80000, but 5000 food allows a sale of 1000 * 75 =
  // 75000.
  State.Money = 1000;
  Form->ShowFoodInfo();
  EXPECT_FALSE(Form->Button2.Enabled());
  EXPECT_TRUE(Form->Button3.Enabled());
  EXPECT_EQ(Form->Button3.Hint(), "Prodat jídlo za 75000Kč");
  EXPECT_EQ(NewLogTexts().back(), "Obnoveny informace o jídle");
}

TEST_F(FoodBoxTest, DealsMoveThePricesAndShowTheStock) {
  Form->SpeedButton13.Click();
  Form->Button2.Click();
  // The deal is paid at the price before it moves: 100000 - 1000 * 80 = 20000, and only then does
  // buying rise to 82. The sale below works alike: 75000 comes in and selling falls to 73.
  EXPECT_EQ(State.Money, 20000);
  EXPECT_EQ(Figures(), "2500ks 1000ks Přebytek: 1500ks 75Kč/ks 82Kč/ks");
  EXPECT_EQ(Form->StatusBar1.Panels(spFood).Text(), "2500");
  std::vector<std::string> Log = NewLogTexts();
  // Searches the whole log, because the deal's line need not be the first or the last.
  EXPECT_NE(std::find(Log.begin(), Log.end(), "Koupeno jídlo: 1000"), Log.end());
  Form->Button3.Click();
  EXPECT_EQ(State.Money, 95000);
  EXPECT_EQ(Figures(), "1500ks 1000ks Přebytek: 500ks 73Kč/ks 82Kč/ks");
  EXPECT_EQ(Form->StatusBar1.Panels(spFood).Text(), "1500");
  Log = NewLogTexts();
  EXPECT_NE(std::find(Log.begin(), Log.end(), "Prodáno jídlo: 1000"), Log.end());
}

}  // namespace
