// Connecting a building to electricity, water and staff from the map popup, and the gift's
// connect-all.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "popup_farm_fixture.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "ui/screen.h"

namespace {

// The building under test and its station stand on different tiles, so a right click on Tile
// selects the building and not the station.
constexpr uint8_t Tile = 100, StationTile = 120;

// Electricity and water connect alike, each from its own stations and supply.
struct TUtility {
  // The member pointers let one test body run for both utilities: the menu item to click, the
  // supply that grows and the building's need that must drop to 0.
  const char* Name;
  uint8_t StationKind;
  TMenuItem TForm1::*Item;
  int32_t TGameState::*Supply;
  uint8_t TBuilding::*Needed;
  const char* Log;
};
const TUtility Utilities[] = {
    {"electricity", bkPowerStation, &TForm1::PMP2E, &TGameState::ElectricitySupply,
     &TBuilding::ElectricityNeeded, "Elektřina připojena"},
    {"water", bkWaterworks, &TForm1::PMP2O, &TGameState::WaterSupply, &TBuilding::WaterNeeded,
     "Voda připojena"},
};

// The station gives what it has free and the rest is bought. With a need of 10 and 4 free places
// the station ends at 0 and 6 units are bought, so the supply goes from 5 to 11.
struct TSupplyCase {
  const char* Name;
  uint8_t Kind;
  uint8_t Need;
  int StationFree;  // -1: no station
  int StationFreeAfter;
  int32_t Bought;
};
const TSupplyCase SupplyCases[] = {
    {"small barn, no station", bkCowBarn, 1, -1, -1, 1},
    {"small barn, a station with nothing free", bkCowBarn, 1, 0, 0, 1},
    {"small barn, a station with 3 free", bkCowBarn, 1, 3, 2, 0},
    {"large barn, a station with 4 free", bkLargeCowBarn, 10, 4, 0, 6},
    {"large barn, a station with 10 free", bkLargeCowBarn, 10, 10, 0, 0},
};

class ConnectTest : public PopupFarmTest {
 protected:
  void SetUp() override {
    PopupFarmTest::SetUp();
    // Starting from 5 and not from 0 shows that bought units are added to the supply and do not
    // overwrite it.
    State.ElectricitySupply = State.WaterSupply = 5;
    State.Buildings[0].ElectricityNeeded = State.Buildings[0].WaterNeeded = 3;  // the spare pools
  }
  TBuilding& At(int32_t Index) { return State.Buildings[Index]; }
};

TEST_F(ConnectTest, WhatTheStationsCannotGiveIsBought) {
  for (const TUtility& Utility : Utilities) {
    for (const TSupplyCase& Case : SupplyCases) {
      SCOPED_TRACE(std::string(Utility.Name) + ": " + Case.Name);
      // Each case needs a new farm, since stations and supplies changed by the case before would
      // alter the split between station and purchase.
      SetUp();
      // An index of -1 stands for no station and skips the check of its free places below.
      const int32_t Station = Case.StationFree >= 0
                                  ? AppendWorking(Utility.StationKind, StationTile, Case.StationFree)
                                  : -1;
      // Every need starts at 0 and only the tested one is raised, so the other utility and the
      // staff have nothing to connect.
      TBuilding New{Case.Kind, 100, 0, 0, 0, Tile, 1, 0, 0};
      New.*Utility.Needed = Case.Need;
      const int32_t Building = AppendBuilding(New);
      RightClickOn(Tile);
      // Drops the lines written while setting up, so that the refresh counted below comes from the
      // click alone.
      NewLogTexts();

      (Form.get()->*Utility.Item).Click();

      EXPECT_EQ(At(Building).*Utility.Needed, 0);
      if (Station >= 0) {
        EXPECT_EQ(At(Station).FreePlaces, Case.StationFreeAfter);
      }
      EXPECT_EQ(State.*Utility.Supply, 5 + Case.Bought);
      EXPECT_EQ(At(0).ElectricityNeeded, 3);  // the spare pools are not drawn on
      EXPECT_EQ(At(0).WaterNeeded, 3);
      const std::vector<std::string> Log = NewLogTexts();
      EXPECT_NE(std::find(Log.begin(), Log.end(), Utility.Log), Log.end());
      EXPECT_EQ(Refreshes(Log), 1);
    }
  }
}

TEST_F(ConnectTest, StaffComesFromTheFreeUnitsOfTheBuildingsCategory) {
  struct TCase {
    uint8_t Kind;
    uint8_t Need;
    TEmployeeKind Staff;
  };
  for (const TCase Case : {TCase{bkHenHouse, 1, ekWorker}, TCase{bkLargeHenHouse, 5, ekWorker},
                           TCase{bkPowerStation, 1, ekPowerStaff}, TCase{bkLargeWaterworks, 5, ekWaterStaff},
                           TCase{bkVetStation, 1, ekVet}}) {
    SCOPED_TRACE(int(Case.Kind));
    SetUp();
    // Every category holds 7, so units taken from the wrong one would show. A large hen house must
    // leave 2 workers and 7 in each other category.
    State.FreeWorkUnits.Fill(7);
    const int32_t Building = AppendBuilding({Case.Kind, 100, 0, 0, Case.Need, Tile, 1, 0, 0});
    RightClickOn(Tile);

    Form->PMP2Z.Click();

    EXPECT_EQ(At(Building).StaffNeeded, 0);
    for (int Kind = 0; Kind < EmployeeKindCount; ++Kind)
      EXPECT_EQ(State.FreeWorkUnits[Kind], Kind == Case.Staff ? 7 - Case.Need : 7) << Kind;
  }
}

TEST_F(ConnectTest, AllConnectsEveryMissingPartAndRefreshesOnce) {
  // The station covers the electricity, going from 3 free places to 2, so that supply stays at 5.
  // There is no waterworks, so the unit of water is bought and its supply goes from 5 to 6.
  const int32_t Station = AppendWorking(bkPowerStation, StationTile, 3);
  State.FreeWorkUnits[ekWorker] = 1;
  const int32_t Building = AppendBuilding({bkHenHouse, 100, 1, 1, 1, Tile, 1, 0, 50});
  RightClickOn(Tile);
  NewLogTexts();

  Form->PMP2V.Click();

  EXPECT_EQ(At(Building), (TBuilding{bkHenHouse, 100, 0, 0, 0, Tile, 1, 0, 50}));
  EXPECT_EQ(At(Station).FreePlaces, 2);
  EXPECT_EQ(State.ElectricitySupply, 5);
  EXPECT_EQ(State.WaterSupply, 6);
  EXPECT_EQ(State.FreeWorkUnits[ekWorker], 0);
  std::vector<std::string> Log = NewLogTexts();
  EXPECT_EQ(Refreshes(Log), 1);
  // Keeps only the four messages of the connecting itself, so the comparison checks their order:
  // electricity, water, staff, then the closing line.
  std::erase_if(Log, [](const std::string& Line) {
    return Line != "Elektřina připojena" && Line != "Voda připojena" && Line != "Zaměstnanci přiřazeni" &&
           Line != "Vše připojeno";
  });
  EXPECT_EQ(Log, (std::vector<std::string>{"Elektřina připojena", "Voda připojena",
                                           "Zaměstnanci přiřazeni", "Vše připojeno"}));
}

// The counterpart of the test above: the same three parts clicked one by one refresh three times,
// where connect-all refreshes once.
TEST_F(ConnectTest, EachPartClickedAloneRefreshesOnItsOwn) {
  State.FreeWorkUnits[ekWorker] = 1;
  AppendBuilding({bkHenHouse, 100, 1, 1, 1, Tile, 1, 0, 50});
  RightClickOn(Tile);
  NewLogTexts();

  Form->PMP2E.Click();
  Form->PMP2O.Click();
  Form->PMP2Z.Click();

  EXPECT_EQ(Refreshes(NewLogTexts()), 3);
}

TEST_F(ConnectTest, AllRunsOnlyThePartsTheMenuShows) {
  // Only water is missing. The menu therefore offers O for connecting, and E and Z for
  // disconnecting.
  const int32_t Building = AppendBuilding({bkHenHouse, 100, 0, 1, 0, Tile, 1, 0, 50});
  RightClickOn(Tile);
  ASSERT_EQ(MenuShown(), "PMP2[V - O] PMO2[V - E Z]");
  NewLogTexts();

  Form->PMP2V.Click();

  EXPECT_EQ(At(Building).WaterNeeded, 0);
  // An electricity part run by mistake would have its message in the log, which the count of 0
  // below rules out.
  EXPECT_EQ(State.ElectricitySupply, 5);
  const std::vector<std::string> Log = NewLogTexts();
  EXPECT_EQ(std::count(Log.begin(), Log.end(), "Elektřina připojena"), 0);
  EXPECT_EQ(std::count(Log.begin(), Log.end(), "Zaměstnanci přiřazeni"), 0);
  EXPECT_EQ(Refreshes(Log), 1);
}

TEST_F(ConnectTest, AGiftIsConnectedToAllThreeWhateverTheMenuLastShowed) {
  State.FreeWorkUnits[ekWorker] = 1;
  AppendWorking(bkCowBarn, 60, 5);
  RightClickOn(60);  // an empty connected barn: the connect items were not set up for it
  const int32_t Gift = AppendBuilding({bkHenHouse, 100, 1, 1, 1, Tile, 1, 0, 50});
  // With these two items hidden, a connect-all that went by the menu would skip electricity and
  // staff and leave the gift not working.
  Form->PMP2E.SetVisible(false);
  Form->PMP2Z.SetVisible(false);
  // The gift is selected directly, because a right click on it would set the menu up for it and
  // hide the difference this test looks for.
  State.SelectedBuilding = Gift;
  NewLogTexts();

  ConnectSelectedBuildingToAll();

  EXPECT_TRUE(IsWorking(At(Gift)));
  EXPECT_EQ(State.ElectricitySupply, 6);
  EXPECT_EQ(State.WaterSupply, 6);
  EXPECT_EQ(State.FreeWorkUnits[ekWorker], 0);
  EXPECT_EQ(Refreshes(NewLogTexts()), 1);
}

TEST_F(ConnectTest, WithoutAWindowTheGiftIsConnectedAllTheSame) {
  State.FreeWorkUnits[ekWorker] = 5;
  State.SelectedBuilding = AppendBuilding({bkLargeHenHouse, 100, 10, 10, 5, Tile, 1, 0, 500});
  // Only the global pointer is cleared; the fixture still owns the window. The large hen house
  // needs 10, 10 and 5, so both supplies go from 5 to 15 and the 5 free workers are used up.
  Form1 = nullptr;

  ConnectSelectedBuildingToAll();

  EXPECT_TRUE(IsWorking(State.Buildings.Last()));
  EXPECT_EQ(State.ElectricitySupply, 15);
  EXPECT_EQ(State.WaterSupply, 15);
  EXPECT_EQ(State.FreeWorkUnits[ekWorker], 0);
}

TEST_F(ConnectTest, AGiftOfAKindWithoutStaffIsConnectedToElectricityAndWaterOnly) {
  // A dormitory employs nobody: its connect-all as a gift runs leaves the staff part out, with
  // the window and without.
  for (const bool WithWindow : {true, false}) {
    SCOPED_TRACE(WithWindow);
    SetUp();
    State.SelectedBuilding = AppendBuilding({bkDormitory, 100, 2, 2, 0, Tile, 1, 0, 3});
    // A copy of all categories, since the staff part must not take a unit from any of them.
    const std::vector<int32_t> FreeUnits(State.FreeWorkUnits.begin(), State.FreeWorkUnits.end());
    // SetUp points Form1 at a new window in each pass, so clearing it here affects this pass only.
    if (!WithWindow) Form1 = nullptr;
    ConnectSelectedBuildingToAll();
    const TBuilding& Dormitory = State.Buildings.Last();
    EXPECT_EQ(Dormitory.ElectricityNeeded, 0);
    EXPECT_EQ(Dormitory.WaterNeeded, 0);
    EXPECT_EQ(State.ElectricitySupply, 7);  // no stations: bought from outside
    EXPECT_EQ(State.WaterSupply, 7);
    EXPECT_EQ(std::vector<int32_t>(State.FreeWorkUnits.begin(), State.FreeWorkUnits.end()), FreeUnits);
  }
}

}  // namespace
