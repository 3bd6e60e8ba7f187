// Demolishing and repairing a building, and operations on a building that is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "popup_farm_fixture.h"
#include "state/game_state.h"
#include "state/kinds.h"

namespace {

constexpr uint8_t Tile = 100;

class DemolishRepairTest : public PopupFarmTest {
 protected:
  void SetUp() override {
    PopupFarmTest::SetUp();
    // Round starting amounts make each refund, cost and loss of value readable as a plain
    // difference.
    State.Money = 1000000;
    State.CompanyValue = 5000000;
    State.BabaJagaPresent = 1;
  }
};

TEST_F(DemolishRepairTest, ADemolishedBuildingRefundsAFifthOfItsPriceAndLeavesTheList) {
  // The refund is a fifth of the value the company loses: a large cow barn takes 450000 off the
  // value and pays back 90000. The cottage pays nothing, but its demolition must clear
  // BabaJagaPresent.
  struct TCase {
    const char* Name;
    uint8_t Kind;
    int64_t Refund, ValueLost;
    uint8_t BabaJagaAfter;
  };
  for (const TCase& Case : {TCase{"small temple", bkTemple, 100000, 500000, 1},
                            TCase{"large cow barn", bkLargeCowBarn, 90000, 450000, 1},
                            TCase{"small goose house", bkGooseHouse, 4000, 20000, 1},
                            TCase{"the cottage", bkCottage, 0, 0, 0}}) {
    SCOPED_TRACE(Case.Name);
    SetUp();
    State.TerrainMap[Tile] = 2;
    const int32_t Demolished = AppendWorking(Case.Kind, Tile, 0);
    // This building stands after the demolished one, so it must move from index 2 to index 1 with
    // its record unchanged.
    const TBuilding Later = State.Buildings[AppendWorking(bkHenHouse, 120, 7)];
    State.SelectedBuilding = Demolished;
    NewLogTexts();

    Form->PMBClick(Form.get());

    EXPECT_EQ(State.Money, 1000000 + Case.Refund);
    // The refund is booked under mkDwellings as income; a repair is booked under the same kind as
    // a negative amount.
    EXPECT_EQ(State.TotalByKind[mkDwellings], Case.Refund);
    EXPECT_EQ(State.CompanyValue, 5000000 - Case.ValueLost);
    EXPECT_EQ(State.BabaJagaPresent, Case.BabaJagaAfter);
    ASSERT_EQ(State.Buildings.Count(), 2);
    EXPECT_EQ(State.Buildings[1], Later);
    // Demolition removes the record from the list but leaves the terrain code under the building
    // alone.
    EXPECT_EQ(State.TerrainMap[Tile], 2);
    EXPECT_EQ(Refreshes(NewLogTexts()), 1);
  }
}

// The cost is a base amount times the price index times 4 - Stability / 25 in whole numbers.
// Stability 24 gives 4 and 25 gives 3, so the cases sit on both sides of the steps. A small hen
// house at 74 with index 103 costs 2 * 25 * 103 = 5150. A large building's base is nine times the
// small one's, as 558 is 9 * 62.
TEST_F(DemolishRepairTest, TheRepairCostsMoreTheWorseTheBuildingIs) {
  struct TCase {
    const char* Name;
    uint8_t Kind;
    uint8_t Stability;
    int32_t PriceIndex;
    int64_t Cost;
  };
  for (const TCase& Case : {
           TCase{"large cow barn at 20", bkLargeCowBarn, 20, 100, 4 * 558 * 100},
           TCase{"small cow barn at 24", bkCowBarn, 24, 100, 4 * 62 * 100},
           TCase{"small cow barn at 25", bkCowBarn, 25, 100, 3 * 62 * 100},
           TCase{"small hen house at 50", bkHenHouse, 50, 100, 2 * 25 * 100},
           TCase{"small hen house at 74, prices up 3 %", bkHenHouse, 74, 103, 2 * 25 * 103},
           TCase{"power station at 75", bkPowerStation, 75, 100, 250 * 100},
           TCase{"large dormitory at 99", bkLargeDormitory, 99, 100, 125 * 9 * 100},
           TCase{"small warehouse at 10", bkWarehouse, 10, 100, 4 * 62 * 100},
           TCase{"large temple at 60", bkLargeTemple, 60, 100, 2 * 625 * 9 * 100},
           TCase{"the house at 80", bkHouse, 80, 100, 2250 * 100},
           TCase{"the cottage at 10", bkCottage, 10, 100, 0},
           TCase{"a building at full stability", bkLargeCowBarn, 100, 100, 0},
       }) {
    SCOPED_TRACE(Case.Name);
    SetUp();
    State.PriceIndex = Case.PriceIndex;
    State.SelectedBuilding = AppendWorking(Case.Kind, Tile, 0, Case.Stability);
    NewLogTexts();

    Form->PMRClick(Form.get());

    EXPECT_EQ(State.Money, 1000000 - Case.Cost);
    EXPECT_EQ(State.TotalByKind[mkDwellings], -Case.Cost);
    // Stability goes to 100 in the free cases too: the cottage is repaired at no cost.
    EXPECT_EQ(State.Buildings.Last().Stability, 100);
    const std::vector<std::string> Log = NewLogTexts();
    // The message names the building by its index in the list.
    EXPECT_NE(std::find(Log.begin(), Log.end(),
                        "Budova č." + std::to_string(State.SelectedBuilding) + " byla opravena"),
              Log.end());
    EXPECT_EQ(Refreshes(Log), 1);
  }
}

TEST_F(DemolishRepairTest, TheRepairIsPaidEvenIntoDebt) {
  State.Money = 1000;
  RightClickOn(35);  // the house
  State.Buildings[0].Stability = 10;
  // The menu is set up by the right click, so the house is clicked again after its stability
  // drops; only then is the repair offered.
  RightClickOn(35);
  ASSERT_EQ(MenuShown(), "PMR");

  Form->PMR.Click();

  // At stability 10 the cost is 4 * 2250 * 100 = 900000, so the balance ends at -899000.
  EXPECT_EQ(State.Money, 1000 - 4 * 2250 * 100);
  EXPECT_EQ(State.Buildings[0].Stability, 100);
}

// A building removed after the menu opened (demolished, or lost in the quarter) leaves an index
// that names another record or none; none is never acted on.
TEST_F(DemolishRepairTest, AnOperationOnABuildingThatIsGoneDoesNothing) {
  using THandler = void (TForm1::*)(TObject*);
  // The handlers are called directly and not through the menu items, so an item's visibility
  // cannot keep a handler from running.
  const std::pair<const char*, THandler> Handlers[] = {
      {"PMP2E", &TForm1::PMP2EClick}, {"PMP2O", &TForm1::PMP2OClick}, {"PMP2Z", &TForm1::PMP2ZClick},
      {"PMP2V", &TForm1::PMP2VClick}, {"PMO2E", &TForm1::PMO2EClick}, {"PMO2O", &TForm1::PMO2OClick},
      {"PMO2Z", &TForm1::PMO2ZClick}, {"PMO2V", &TForm1::PMO2VClick}, {"PMV2", &TForm1::PMV2Click},
      {"PMB", &TForm1::PMBClick},     {"PMR", &TForm1::PMRClick}};
  for (const auto& [Name, Handler] : Handlers) {
    // The list holds indexes 0 and 1 here, so 2 lies just past its end and -1 lies before its
    // start.
    for (const int32_t Gone : {2, -1}) {
      SCOPED_TRACE(std::string(Name) + " on index " + std::to_string(Gone));
      SetUp();
      // A worn barn with all parts missing: connecting or repairing it by mistake would change its
      // record and fail the comparison.
      AppendBuilding({bkCowBarn, 50, 1, 1, 1, Tile, 1, 0, 5});
      State.SelectedBuilding = Gone;
      const std::vector<TBuilding> Before(State.Buildings.begin(), State.Buildings.end());
      NewLogTexts();

      (Form.get()->*Handler)(Form.get());

      EXPECT_EQ(std::vector<TBuilding>(State.Buildings.begin(), State.Buildings.end()), Before);
      EXPECT_EQ(State.Money, 1000000);
      // An empty log means that the handler neither reported success nor refreshed the screen.
      EXPECT_TRUE(NewLogTexts().empty());
    }
  }
}

TEST_F(DemolishRepairTest, AfterADemolitionTheSameItemsDoNothingMore) {
  AppendBuilding({bkCowBarn, 100, 1, 1, 1, Tile, 1, 0, 5});
  RightClickOn(Tile);
  ASSERT_EQ(MenuShown(), "PMP2[V! - E O Z!] PMB");
  Form->PMB.Click();
  // Only building 0 is left, so the index 1 that the menu was opened for names no record any more.
  ASSERT_EQ(State.Buildings.Count(), 1);
  const int64_t Money = State.Money;

  // A second demolition must neither remove the house nor pay another refund, and the connect-all
  // after it must spend nothing.
  Form->PMB.Click();
  Form->PMP2V.Click();

  EXPECT_EQ(State.Buildings.Count(), 1);
  EXPECT_EQ(State.Money, Money);
}

}  // namespace
