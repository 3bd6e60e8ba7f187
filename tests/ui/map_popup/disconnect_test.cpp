// Disconnecting a building from the map popup, and the parts as DestroyBuilding runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "popup_farm_fixture.h"
#include "state/game_state.h"
#include "state/kinds.h"

namespace {

constexpr uint8_t Tile = 100, StationTile = 120;

class DisconnectTest : public PopupFarmTest {
 protected:
  void SetUp() override {
    PopupFarmTest::SetUp();
    State.ElectricitySupply = State.WaterSupply = 20;
    // With no free units at the start, whatever is found in a category afterwards was returned by
    // the disconnection.
    State.FreeWorkUnits.Fill(0);
  }
  TBuilding& At(int32_t Index) { return State.Buildings[Index]; }
};

// Units go back to the station up to its 10 places and the rest comes off the bought supply. A
// large barn uses 10: a station with 7 free takes 3 and ends at 10, and the other 7 lower the
// supply from 20 to 13. With 4 units still missing only 6 were connected, so a full station leaves
// 20 - 6 = 14. The supply does not fall below 0.
struct TSupplyCase {
  const char* Name;
  uint8_t Kind;
  uint16_t StationFree;  // of a small station's 10 places
  uint16_t StationFreeAfter;
  int32_t SupplyAfter;
  uint8_t NeededAfter;
  uint8_t NeededBefore = 0;  // a part still missing, never taken from the stations
  int32_t SupplyBefore = 20;
};
const TSupplyCase SupplyCases[] = {
    {"small barn, the station takes its unit back", bkCowBarn, 5, 6, 20, 1},
    {"small barn, the station is full: no longer bought", bkCowBarn, 10, 10, 19, 1},
    {"large barn, only 3 units in use at the station", bkLargeCowBarn, 7, 10, 13, 10},
    {"large dormitory needs twenty", bkLargeDormitory, 0, 10, 10, 20},
    {"a station needs none", bkPowerStation, 5, 5, 20, 0},
    {"large barn with 4 units still missing: only its 6 are bought no more", bkLargeCowBarn, 10, 10, 14, 10, 4},
    {"small barn, the station full and nothing bought: the supply stays 0", bkCowBarn, 10, 10, 0, 1, 0, 0},
};

TEST_F(DisconnectTest, TheUnitsGoBackToTheStationsAndWhatDoesNotFitIsBoughtNoMore) {
  struct TUtility {
    const char* Name;
    uint8_t StationKind;
    TMenuItem TForm1::*Item;
    int32_t TGameState::*Supply;
    uint8_t TBuilding::*Needed;
    const char* Log;
  };
  for (const TUtility& Utility :
       {TUtility{"electricity", bkPowerStation, &TForm1::PMO2E, &TGameState::ElectricitySupply,
                 &TBuilding::ElectricityNeeded, "Elektřina odpojena"},
        TUtility{"water", bkWaterworks, &TForm1::PMO2O, &TGameState::WaterSupply,
                 &TBuilding::WaterNeeded, "Voda odpojena"}}) {
    for (const TSupplyCase& Case : SupplyCases) {
      SCOPED_TRACE(std::string(Utility.Name) + ": " + Case.Name);
      SetUp();
      const int32_t Station = AppendWorking(Utility.StationKind, StationTile, Case.StationFree);
      const int32_t Building = AppendWorking(Case.Kind, Tile, 0);
      // The needs are set after appending because AppendWorking makes a fully connected building.
      At(Building).*Utility.Needed = Case.NeededBefore;
      State.*Utility.Supply = Case.SupplyBefore;
      State.SelectedBuilding = Building;
      NewLogTexts();

      (Form.get()->*Utility.Item).OnClick(&Form->PMO2V);

      EXPECT_EQ(At(Station).FreePlaces, Case.StationFreeAfter);
      EXPECT_EQ(State.*Utility.Supply, Case.SupplyAfter);
      EXPECT_EQ(At(Building).*Utility.Needed, Case.NeededAfter);
      const std::vector<std::string> Log = NewLogTexts();
      EXPECT_NE(std::find(Log.begin(), Log.end(), Utility.Log), Log.end());
      // The sender passed to the handler was PMO2V, and a part run that way leaves the refresh to
      // its caller.
      EXPECT_EQ(Refreshes(Log), 0);  // run by "Vše"
    }
  }
}

// Large kinds give back 5 units and small ones 1, to their own category only, and the building's
// StaffNeeded rises by the same number.
TEST_F(DisconnectTest, StaffUnitsGoBackToTheirCategory) {
  struct TCase {
    uint8_t Kind;
    TEmployeeKind Staff;
    int32_t Units;
  };
  for (const TCase Case : {TCase{bkGoatBarn, ekWorker, 1}, TCase{bkLargeTemple, ekWorker, 5},
                           TCase{bkPowerStation, ekPowerStaff, 1}, TCase{bkLargeWaterworks, ekWaterStaff, 5},
                           TCase{bkLargeVetStation, ekVet, 5}}) {
    SCOPED_TRACE(int(Case.Kind));
    SetUp();
    State.SelectedBuilding = AppendWorking(Case.Kind, Tile, 0);

    Form->PMO2ZClick(&Form->PMO2V);

    EXPECT_EQ(State.Buildings.Last().StaffNeeded, Case.Units);
    for (int Kind = 0; Kind < EmployeeKindCount; ++Kind)
      EXPECT_EQ(State.FreeWorkUnits[Kind], Kind == Case.Staff ? Case.Units : 0) << Kind;
  }
}

TEST_F(DisconnectTest, ADormitoryHasNoStaffToRecall) {
  for (const uint8_t Kind : {bkDormitory, bkLargeDormitory}) {
    SetUp();
    State.SelectedBuilding = AppendWorking(Kind, Tile, 1);
    // The whole record is compared afterwards, so a need for staff that appeared on a dormitory
    // would be noticed.
    const TBuilding Before = State.Buildings.Last();
    NewLogTexts();

    // The sender is the form and not PMO2V, so the part counts as clicked alone and refreshes
    // once. The message is written even though no unit returns.
    Form->PMO2ZClick(Form.get());

    EXPECT_EQ(State.Buildings.Last(), Before);
    EXPECT_EQ(State.FreeWorkUnits[ekWorker], 0);
    const std::vector<std::string> Log = NewLogTexts();
    EXPECT_NE(std::find(Log.begin(), Log.end(), "Zaměstanci odvoláni"), Log.end());
    EXPECT_EQ(Refreshes(Log), 1);
  }
}

TEST_F(DisconnectTest, AllDisconnectsWhatIsConnectedAndRefreshesOnce) {
  // Nine of the station's 10 places are free, so the barn's unit fits back in. There is no
  // waterworks, so the barn's water counts as bought and its supply drops from 20 to 19.
  const int32_t Station = AppendWorking(bkPowerStation, StationTile, 9);
  const int32_t Barn = AppendWorking(bkCowBarn, Tile, 5);
  RightClickOn(Tile);
  ASSERT_EQ(MenuShown(), "PMO2[V - E O Z]");
  NewLogTexts();

  Form->PMO2V.Click();

  EXPECT_EQ(At(Barn), (TBuilding{bkCowBarn, 100, 1, 1, 1, Tile, 1, 0, 5}));
  EXPECT_EQ(At(Station).FreePlaces, 10);
  EXPECT_EQ(State.WaterSupply, 19);
  EXPECT_EQ(State.FreeWorkUnits[ekWorker], 1);
  const std::vector<std::string> Log = NewLogTexts();
  EXPECT_EQ(Refreshes(Log), 1);
  const auto Done = std::find(Log.begin(), Log.end(), "Vše odpojeno");
  // The closing message has to come before the refresh. If it were missing, Done would be the end
  // of the log and the comparison would fail as well.
  EXPECT_LT(Done, std::find(Log.begin(), Log.end(), "Aktualizovány údaje na obrazovce"));

  // Disconnected from everything, the empty barn may now be demolished.
  RightClickOn(Tile);
  // One worker unit is free by now, so V and Z appear without the "!" they carry in the next test,
  // where none is free.
  EXPECT_EQ(MenuShown(), "PMP2[V - E O Z] PMB");
}

TEST_F(DisconnectTest, AllRunsOnlyThePartsTheMenuShows) {
  // Only water is connected here; electricity and staff are both still missing.
  const int32_t Barn = AppendBuilding({bkCowBarn, 100, 1, 0, 1, Tile, 1, 0, 5});
  RightClickOn(Tile);
  ASSERT_EQ(MenuShown(), "PMP2[V! - E Z!] PMO2[V - O]");

  Form->PMO2V.Click();

  EXPECT_EQ(At(Barn).WaterNeeded, 1);
  // Disconnecting the unconnected electricity as well would have to leave a trace here or in the
  // worker units; both must keep their starting values.
  EXPECT_EQ(State.ElectricitySupply, 20);
  EXPECT_EQ(State.WaterSupply, 19);
  EXPECT_EQ(State.FreeWorkUnits[ekWorker], 0);
}

}  // namespace
