/*
 * Drives the food box of the side panel through its form and compares the captions, buttons, log
 * lines and global State that result. The fixture fixes stock, capacity and prices before the
 * panel is rebuilt, so the expected sums can be worked out by hand. State is changed directly
 * between clicks, and the panel learns of it at the next rebuild, food display or deal click.
 */
#include <gtest/gtest.h>

#include <functional>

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
  // State is filled before Rebuild(5) because the panel takes its figures from it. The closing
  // NewLogTexts() drops the lines logged so far, so a test sees just its own.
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
  // Joins stock, warehouse capacity, free room or surplus, selling price and buying price. Stock
  // 1500 against capacity 1000 reads "Přebytek: 500ks"; stock 200 reads "Volné: 800ks".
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
  Form->SpeedButton13.Click();
  Rebuild(5);
  EXPECT_FALSE(Form->SpeedButton13.Down());
  EXPECT_FALSE(Form->GroupBox13.Visible());
  EXPECT_TRUE(Form->GroupBox10.Visible());
}

// The amount goes back to 1000 and the buttons follow it, also when the field held 1000 already.
TEST_F(FoodBoxTest, FoodInfoResetsTheAmountAndItsButtons) {
  // Buying 1000 costs 80000, which the 100000 in cash covers, while a stock of 200 cannot supply a
  // sale of 1000.
  Form->SpinEdit6.UserSetValue(200);
  State.Food = 200;
  Form->ShowFoodInfo();
  EXPECT_EQ(Figures(), "200ks 1000ks Volné: 800ks 75Kč/ks 80Kč/ks");
  EXPECT_EQ(Form->SpinEdit6.Value(), 1000);
  EXPECT_TRUE(Form->Button2.Enabled());
  EXPECT_FALSE(Form->Button3.Enabled());
  State.Food = 5000;
  State.Money = 1000;
  Form->ShowFoodInfo();
  EXPECT_FALSE(Form->Button2.Enabled());
  EXPECT_TRUE(Form->Button3.Enabled());
  EXPECT_EQ(Form->Button3.Hint(), "Prodat jídlo za 75000Kč");
  EXPECT_EQ(NewLogTexts().back(), "Obnoveny informace o jídle");
}

TEST_F(FoodBoxTest, DealsMoveThePricesAndShowTheStock) {
  Form->SpeedButton13.Click();
  // 1000 pieces at 80 take the cash from 100000 to 20000, and the buying price then rises to 82.
  // The later sale is paid at the old 75, giving 95000, before that price drops to 73. Capacity
  // does not stop the purchase.
  Form->Button2.Click();
  EXPECT_EQ(State.Money, 20000);
  EXPECT_EQ(Figures(), "2500ks 1000ks Přebytek: 1500ks 75Kč/ks 82Kč/ks");
  EXPECT_EQ(Form->StatusBar1.Panels(spFood).Text(), "2500");
  std::vector<std::string> Log = NewLogTexts();
  EXPECT_NE(std::find(Log.begin(), Log.end(), "Koupeno jídlo: 1000"), Log.end());
  Form->Button3.Click();
  EXPECT_EQ(State.Money, 95000);
  EXPECT_EQ(Figures(), "1500ks 1000ks Přebytek: 500ks 73Kč/ks 82Kč/ks");
  EXPECT_EQ(Form->StatusBar1.Panels(spFood).Text(), "1500");
  Log = NewLogTexts();
  EXPECT_NE(std::find(Log.begin(), Log.end(), "Prodáno jídlo: 1000"), Log.end());
}

// A deal button left enabled from a state that has changed since: selling more food than there
// is used to leave a negative stock that no save could be loaded with.
TEST_F(FoodBoxTest, AStaleDealButtonTradesNothing) {
  // Pointers to members let one loop press either button. The changes leave the default amount of
  // 1000 uncovered: 300 in stock, or 500 in cash against a price of 80000.
  const struct {
    const char* Name;
    TButton TForm1::*Button;
    std::function<void()> Change;  // after the box was shown
  } Cases[] = {
      {"SellingMoreThanInStock", &TForm1::Button3, [] { State.Food = 300; }},
      {"BuyingBeyondTheCash", &TForm1::Button2, [] { State.Money = 500; }},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Form->SpeedButton13.Click();
    ASSERT_TRUE(((*Form).*Case.Button).Enabled());
    // Nothing refreshes the panel here, so the button stays enabled although the deal is no longer
    // possible.
    Case.Change();
    const int64_t Money = State.Money;
    const int32_t Food = State.Food;
    ((*Form).*Case.Button).Click();
    EXPECT_EQ(State.Money, Money);
    EXPECT_EQ(State.Food, Food);
    EXPECT_FALSE(((*Form).*Case.Button).Enabled());
    // State outlives the loop pass; without these values the next case would open with its button
    // already disabled.
    State.Food = 1500;
    State.Money = 100000;
    Form->SpeedButton13.Click();  // the box closes for the next case
  }
}

}  // namespace
