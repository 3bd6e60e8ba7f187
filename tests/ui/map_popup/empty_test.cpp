// Emptying a building: occupants move to the other working buildings of the kind, a station's
// remaining consumers to bought supply.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "popup_farm_fixture.h"
#include "state/game_state.h"
#include "state/kinds.h"

namespace {

// Puts small farms through the emptying of a building and compares free places, bought supply and
// the log with a table; a second test takes the same road through the menu. The click handler
// works on State.SelectedBuilding, which the table test sets itself and the menu test leaves to
// the right click. The other buildings are filled in the order in which they were appended, so the
// order inside a row matters.
constexpr uint8_t Tile = 100;

struct TEmptyCase {
  const char* Name;
  TBuilding Emptied;
  std::vector<TBuilding> Others;
  uint16_t FreeAfter;
  std::vector<uint16_t> OthersFreeAfter;
  int32_t ElectricityBought, WaterBought;
};

// Returns a record and appends nothing, so the static table below can be built before a game is
// running. The three zeros after the stability say that no electricity, water or staff is missing.
TBuilding Working(uint8_t Kind, uint8_t Tile, uint16_t Free) { return {Kind, 100, 0, 0, 0, Tile, 1, 0, Free}; }

// In the second row 30 hens leave: 25 fill the first house (25 to 0), 5 go to the next (100 to
// 95), and the emptied one rises from 20 to 50.
const TEmptyCase EmptyCases[] = {
    {"30 hens, 20 places free in another hen house", Working(bkHenHouse, Tile, 20),
     {Working(bkHenHouse, 120, 20)}, 40, {0}, 0, 0},
    {"30 hens, room for all in two others, oldest first", Working(bkHenHouse, Tile, 20),
     {Working(bkHenHouse, 120, 25), Working(bkLargeHenHouse, 60, 100)}, 50, {0, 95}, 0, 0},
    {"large goose house into a small one", Working(bkLargeGooseHouse, Tile, 300),
     {Working(bkGooseHouse, 120, 15)}, 315, {0}, 0, 0},
    {"a hen house that is not working offers no room", Working(bkHenHouse, Tile, 20),
     {{bkHenHouse, 100, 1, 0, 0, 120, 1, 0, 50}}, 20, {50}, 0, 0},
    {"a resident of a dormitory", Working(bkDormitory, Tile, 2), {Working(bkLargeDormitory, 60, 29)}, 3,
     {28}, 0, 0},
    {"6 consumers of a power station, 4 free at another", Working(bkPowerStation, Tile, 4),
     {Working(bkPowerStation, 120, 4)}, 10, {0}, 2, 0},
    {"consumers of a large waterworks, no other", Working(bkLargeWaterworks, Tile, 70), {}, 100, {}, 0, 30},
    {"a warehouse keeps its goods", Working(bkWarehouse, Tile, 400), {Working(bkWarehouse, 120, 1000)}, 400,
     {1000}, 0, 0},
    // Disconnected while occupied: the building gives back no places, so nothing may move into the
    // others (the occupants would count twice) and a station's consumers are bought once.
    {"hen house disconnected while occupied", {bkHenHouse, 100, 1, 0, 0, Tile, 1, 0, 20},
     {Working(bkHenHouse, 120, 50)}, 20, {50}, 0, 0},
    {"power station without staff, with consumers", {bkPowerStation, 100, 0, 0, 1, Tile, 1, 0, 4},
     {Working(bkPowerStation, 120, 10)}, 10, {10}, 6, 0},
};

class EmptyTest : public PopupFarmTest {};

TEST_F(EmptyTest, OccupantsMoveToTheOtherBuildingsOfTheKind) {
  for (const TEmptyCase& Case : EmptyCases) {
    SCOPED_TRACE(Case.Name);
    // A fresh farm for each row: hen houses left from an earlier row would offer room that the
    // expected figures do not count.
    SetUp();
    State.ElectricitySupply = State.WaterSupply = 10;
    State.SelectedBuilding = AppendBuilding(Case.Emptied);
    std::vector<int32_t> Others;
    for (const TBuilding& Other : Case.Others) Others.push_back(AppendBuilding(Other));
    NewLogTexts();

    Form->PMV2Click(Form.get());

    EXPECT_EQ(State.Buildings[State.SelectedBuilding].FreePlaces, Case.FreeAfter);
    for (size_t I = 0; I < Others.size(); ++I)
      EXPECT_EQ(State.Buildings[Others[I]].FreePlaces, Case.OthersFreeAfter[I]) << I;
    // Both supplies start at 10. With 6 consumers and 4 places at the other station, 2 are bought
    // and the electricity supply ends at 12.
    EXPECT_EQ(State.ElectricitySupply, 10 + Case.ElectricityBought);
    EXPECT_EQ(State.WaterSupply, 10 + Case.WaterBought);
    const std::vector<std::string> Log = NewLogTexts();
    EXPECT_NE(std::find(Log.begin(), Log.end(), "Byla snaha vyprázdnit budovu"), Log.end());
    EXPECT_EQ(Refreshes(Log), 1);
  }
}

TEST_F(EmptyTest, FromTheMenu) {
  AppendWorking(bkHenHouse, Tile, 20);
  AppendWorking(bkHenHouse, 120, 40);
  RightClickOn(Tile);
  ASSERT_EQ(MenuShown(), "PMV2");

  Form->PMV2.Click();

  // Record 0 is the fixture's house, so the hen houses are 1 and 2. The 30 hens move over: 20
  // becomes 50 and 40 becomes 10.
  EXPECT_EQ(State.Buildings[1].FreePlaces, 50);
  EXPECT_EQ(State.Buildings[2].FreePlaces, 10);
  RightClickOn(Tile);
  EXPECT_EQ(MenuShown(), "PMO2[V - E O Z]");
}

}  // namespace
