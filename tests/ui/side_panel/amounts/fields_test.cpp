/*
 * Checks how the amount fields of the side panel steer the buttons, captions and farm figures
 * around them. A test sets the farm's figures in State, calls Rebuild with a tab's number so that
 * the panel takes them over, then types or chooses as a player would and reads the controls and
 * State back. Figures changed after Rebuild reach the buttons with the next change of a field or
 * choice, so the order of these steps matters. The supply tests add a fixture of their own,
 * because there the field also moves units between the stations and a spare pool.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "state/buildings/registry.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "side_panel/side_panel_fixture.h"

namespace {

using AmountFieldsTest = SidePanelTest;

// A female costs 1000 here and four fit. Four therefore need 4000, and 3999 is refused; five are
// refused whatever the money. A count of 0 is offered as soon as the money pays for one.
TEST_F(AmountFieldsTest, TheCountFieldEnablesBuyingFemalesUpToTheFreePlacesAndTheMoney) {
  AddWorkingBuilding(bkCowBarn, 4);
  Rebuild(0);
  const struct {
    const char* Typed;
    int64_t Money;
    bool Buy;
    const char* TextAfter;
  } Rows[] = {
      {"0", 1000, true, "0"}, {"0", 999, false, "0"}, {"4", 4000, true, "4"}, {"4", 3999, false, "4"},
      {"5", 100000, false, "5"},
      // A negative count reads 0 and fills the free places; an empty field reads 0 for the command
      // too, so its buttons follow 0 as well.
      {"-3", 1000, true, "0"},    {"", 999, false, ""},
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE(std::string("'") + Row.Typed + "' with " + std::to_string(Row.Money));
    State.Money = Row.Money;
    // Typing "1" first makes the row's text a change even when the row before typed the same. The
    // money is new in each row and reaches the button through that change.
    Form->SpinEdit1.UserSetText("1");
    Form->SpinEdit1.UserSetText(Row.Typed);
    EXPECT_EQ(Form->SpeedButton13.Enabled(), Row.Buy);
    EXPECT_EQ(Form->SpinEdit1.Text(), Row.TextAfter);
  }
}

TEST_F(AmountFieldsTest, TheStaffCountIsAtLeastOne) {
  Rebuild(4);
  Form->SpinEdit1.UserSetText("0");
  EXPECT_EQ(Form->SpinEdit1.Text(), "1");
  Form->SpinEdit1.UserSetText("-7");
  EXPECT_EQ(Form->SpinEdit1.Text(), "1");
}

// Credit is the company's value less the debt: 60000 - 10000 = 50000 can be borrowed and 51000
// cannot. Repaying is bounded by the money, so 8000 passes and 9000 does not.
TEST_F(AmountFieldsTest, TheBankButtonsFollowTheAmountAtTheirBorders) {
  State.CompanyValue = 60000;
  State.Debt = 10000;
  State.Money = 8000;
  Rebuild(3);
  const struct {
    const char* Typed;
    bool Borrow, Repay;
  } Rows[] = {
      {"50000", true, false}, {"51000", false, false}, {"8000", true, true}, {"9000", true, false},
      // Below the field's least amount, or empty: no amount at all.
      {"500", false, false},  {"", false, false},      {"-1000", false, false},
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.Typed);
    Form->SpinEdit2.UserSetText(Row.Typed);
    EXPECT_EQ(Form->SpeedButton13.Enabled(), Row.Borrow);
    EXPECT_EQ(Form->SpeedButton14.Enabled(), Row.Repay);
    // These two buttons do not depend on the typed amount, so they stay enabled even for an empty
    // field.
    EXPECT_TRUE(Form->SpeedButton15.Enabled());
    EXPECT_TRUE(Form->SpeedButton16.Enabled());
  }
  // The debt now equals the company's value, which leaves a credit of 0. The text typed below
  // makes the panel look at the new figures.
  State.Debt = 60000;
  State.Money = 0;
  Form->SpinEdit2.UserSetText("2000");
  EXPECT_FALSE(Form->SpeedButton15.Enabled()) << "no credit left";
  EXPECT_FALSE(Form->SpeedButton16.Enabled()) << "no money to repay with";
}

// Both limits meet at 500: buying costs 500 * 10 = 5000, all the money, and selling takes all 500
// units of food. At 501 both fail, and 99 is below the least amount of 100.
TEST_F(AmountFieldsTest, TheFoodButtonsFollowTheAmount) {
  State.FoodBuyPrice = 10;
  State.FoodSellPrice = 6;
  State.Food = 500;
  State.Money = 5000;
  Rebuild(5);
  Form->GroupBox10.Hide();
  Form->GroupBox13.Show();  // the food box, as its button opens it
  const struct {
    const char* Typed;
    bool Buy, Sell;
  } Rows[] = {{"500", true, true}, {"501", false, false}, {"99", false, false}, {"", false, false}, {"100", true, true}};
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.Typed);
    Form->SpinEdit6.UserSetText(Row.Typed);
    EXPECT_EQ(Form->Button2.Enabled(), Row.Buy);
    EXPECT_EQ(Form->Button3.Enabled(), Row.Sell);
  }
  // The hints belong to the last row, 100 units: 100 * 10 to buy and 100 * 6 to sell. A row added
  // after it would change them.
  EXPECT_EQ(Form->Button2.Hint(), "Nakoupit jídlo za 1000Kč");
  EXPECT_EQ(Form->Button3.Hint(), "Prodat jídlo za 600Kč");
}

TEST_F(AmountFieldsTest, TheWageFieldStoresTheWageOfTheKindShown) {
  State.EmployeeCount[ekVet] = 3;
  State.EmployeeWage[ekWorker] = 4000;
  Rebuild(4);
  // The button for the vets has to be down before anything is typed, since the field writes to the
  // kind shown. Three vets at 2500 make the 7500 in the label.
  Form->SpeedButton12.SetDown(true);
  Form->SpinEdit3.UserSetText("2500");
  EXPECT_EQ(State.EmployeeWage[ekVet], 2500);
  EXPECT_EQ(Form->Label84.Caption(), "7500Kč");
  Form->SpinEdit3.UserSetText("");
  EXPECT_EQ(State.EmployeeWage[ekVet], 2500) << "an empty field is no wage";
}

// Units are moved and not lost: in these tests the supply less the pool and the station's free
// units is the same before and after. With 8 bought, 2 spare and 10 free it is -4; after lowering
// to 3 it is 3 - 0 - 7, again -4.
class SupplyTest : public SidePanelTest {
 protected:
  // The power station chosen on the buildings tab: Free free station units, Pool spare bought
  // units in the house, Supply bought per quarter.
  void ShowPowerStation(uint16_t Free, int Pool, int32_t Supply) {
    AddWorkingBuilding(bkPowerStation, Free);
    AddFreeElectricity(static_cast<int16_t>(Pool));
    State.ElectricitySupply = Supply;
    // The figures must be in place before the panel is rebuilt and the station chosen, because the
    // field starts from the supply it finds then. The log is emptied last, so that tests see their
    // own lines only.
    Rebuild(1);
    Form->RadioGroup1.UserSelect(0);
    NewLogTexts();
  }
  // Index 1 is the station ShowPowerStation added; a building added before it would shift the
  // index.
  int32_t StationFree() { return State.Buildings[1].FreePlaces; }
};

TEST_F(SupplyTest, AtTheFullPoolOneStepMoreChangesNothingAndSaysWhy) {
  ShowPowerStation(0, 100, 10);
  Form->SpinEdit5.UserSetValue(11);
  EXPECT_EQ(State.ElectricitySupply, 10);
  EXPECT_EQ(GetFreeElectricity(), 100);
  // The field goes back to the old supply, and the log line below names that value and not the 11
  // asked for.
  EXPECT_EQ(Form->SpinEdit5.Value(), 10);
  EXPECT_EQ(NewBoxes(), (std::vector<std::string>{"Přívod elektřiny: Máte příliš mnoho nevyužité elektřiny, kterou "
                                                  "musíte platit. Ve vašem zájmu vám nedovolím víc."}));
  const std::vector<std::string> Log = NewLogTexts();
  EXPECT_NE(std::find(Log.begin(), Log.end(), "Změna přívodu elektřiny na: 10"), Log.end());
}

// The pool has room for 100 - 95 = 5 units, so of the jump from 10 to 500 just five are bought and
// the field shows 15.
TEST_F(SupplyTest, ATypedJumpFillsThePoolToItsLimitOnly) {
  ShowPowerStation(0, 95, 10);
  Form->SpinEdit5.UserSetText("500");
  EXPECT_EQ(GetFreeElectricity(), 100);
  EXPECT_EQ(State.ElectricitySupply, 15);
  EXPECT_EQ(Form->SpinEdit5.Value(), 15);
  EXPECT_EQ(NewBoxes().size(), 1u);
}

// Five units fewer are bought: the pool gives its 2 and the station the other 3, which takes its
// free units from 10 to 7.
TEST_F(SupplyTest, LessBoughtComesFromThePoolFirstThenFromTheStations) {
  ShowPowerStation(10, 2, 8);
  Form->SpinEdit5.UserSetValue(3);
  EXPECT_EQ(GetFreeElectricity(), 0);
  EXPECT_EQ(StationFree(), 7);
  EXPECT_EQ(State.ElectricitySupply, 3);
  EXPECT_EQ(Form->Label101.Caption(), "2250Kč");
  EXPECT_EQ(Form->Label28.Caption(), "7el");
}

// Going from 5 to 2 needs three units, but station and pool have two together. The change is
// refused as a whole, with nothing taken from either.
TEST_F(SupplyTest, LessThanTheStationsAndPoolCanCoverIsRefused) {
  ShowPowerStation(1, 1, 5);
  Form->SpinEdit5.UserSetValue(2);
  EXPECT_EQ(Form->SpinEdit5.Value(), 5);
  EXPECT_EQ(State.ElectricitySupply, 5);
  EXPECT_EQ(StationFree(), 1);
  EXPECT_EQ(GetFreeElectricity(), 1);
}

TEST_F(SupplyTest, AnEmptyOrNegativeFieldMeansNothingBought) {
  ShowPowerStation(10, 0, 4);
  // The negative text is read as 0, so all four bought units now come from the station: 10 - 4 =
  // 6.
  Form->SpinEdit5.UserSetText("-2");
  EXPECT_EQ(Form->SpinEdit5.Text(), "0");
  EXPECT_EQ(State.ElectricitySupply, 0);
  EXPECT_EQ(StationFree(), 6);
}

TEST_F(SupplyTest, TheMinimumButtonLeavesOnlyWhatTheStationsCannotCover) {
  ShowPowerStation(10, 0, 5);
  Form->Button5.Click();
  EXPECT_EQ(State.ElectricitySupply, 0);
  EXPECT_EQ(StationFree(), 5);

  // Running the fixture's steps by hand gives a new farm inside the same test, so the next station
  // is again at index 1.
  TearDown();
  SetUp();
  ShowPowerStation(2, 3, 10);
  // Pool and station cover 3 + 2 = 5 of the ten units, so five must still be bought.
  Form->Button5.Click();
  EXPECT_EQ(GetFreeElectricity(), 0);
  EXPECT_EQ(StationFree(), 0);
  EXPECT_EQ(State.ElectricitySupply, 5);
  EXPECT_EQ(Form->SpinEdit5.Value(), 5) << "the refresh shows the new supply";
}

TEST_F(SupplyTest, WaterWorksTheSameWay) {
  AddWorkingBuilding(bkWaterworks, 10);
  State.WaterSupply = 8;
  Rebuild(1);
  Form->RadioGroup1.UserSelect(1);
  EXPECT_EQ(Form->GroupBox12.Caption(), "Přívod vody:");
  Form->SpinEdit5.UserSetValue(3);
  EXPECT_EQ(State.WaterSupply, 3);
  // The five units no longer bought come from the waterworks, 10 - 5, as no spare water was added.
  EXPECT_EQ(State.Buildings[1].FreePlaces, 5);
  EXPECT_EQ(Form->Label28.Caption(), "5vo");
}

TEST_F(AmountFieldsTest, TheBuildingBoxShowsTheKindsFigures) {
  AddWorkingBuilding(bkDormitory, 3);
  State.EmployeeCount[ekWorker] = 4;
  State.EmployeeCount[ekVet] = 2;
  AddWorkingBuilding(bkWarehouse, 1000);
  State.Food = 300;
  Rebuild(1);
  NewLogTexts();
  Form->RadioGroup1.UserSelect(3);
  EXPECT_EQ(LoggedLine("Změna"), "Změna budovy na: 3");
  // Three free places out of nine: the six employees live in the others.
  EXPECT_EQ(Form->Label28.Caption(), "3/9mi");
  EXPECT_FALSE(Form->Label26.Visible());
  EXPECT_FALSE(Form->GroupBox12.Visible());
  Form->RadioGroup1.UserSelect(4);
  // The food takes up warehouse places: 1000 - 300 = 700 are free.
  EXPECT_EQ(Form->Label28.Caption(), "700/1000mi");
  EXPECT_EQ(Form->Label24.Caption(), "1000/10000ji");
  EXPECT_TRUE(Form->Label26.Visible());
  Form->RadioGroup1.UserSelect(5);
  EXPECT_FALSE(Form->Label24.Visible());
  EXPECT_EQ(Form->Label27.Caption(), "Stav (množství):");
}

TEST_F(AmountFieldsTest, AChildsGiftIsOfferedWhenTheMoneyReachesItsPrice) {
  Rebuild(2);
  Form->RadioGroup1.Show();
  State.Money = 9999;
  NewLogTexts();
  Form->RadioGroup1.UserSelect(2);  // the bike: 10000
  EXPECT_EQ(LoggedLine("Změna"), "Změna dárku pro dítě na: 2");
  EXPECT_FALSE(Form->SpeedButton9.Enabled());
  State.Money = 10000;
  // Money alone does not refresh the button, so another gift is chosen and then the bike again.
  Form->RadioGroup1.UserSelect(1);
  Form->RadioGroup1.UserSelect(2);
  EXPECT_TRUE(Form->SpeedButton9.Enabled());
}

}  // namespace
