// Which items the map popup offers, and which of them are enabled, for a tile, its building and
// the money.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "popup_farm_fixture.h"
#include "state/game_state.h"
#include "state/internal_error.h"
#include "state/kinds.h"

namespace {

// Arranges a plot, right-clicks a tile and compares the whole visible menu, written out as one
// string, with the expected one. Most of the work is in a table whose rows change terrain, money,
// free staff or buildings after the fixture has laid out its grass plot. Single tests then cover
// what the table cannot show: which building a click selects, what is logged, and the openings
// that offer nothing, throw or do not happen.
constexpr uint8_t Water = 4, Pond = 9, Burnt = 13, Rock = 17, Shore = 20, NotInPlay = 34;
// Tile 100 is inner (row 6, column 3); its block is 83..85, 99..101, 115..117.
constexpr uint8_t Inner = 100;

// Tile numbers start at 1 and run 16 to a row, so Inner + 1 is the right-hand neighbour and Inner
// + 16 the tile below.
void Terrain(std::initializer_list<uint8_t> Tiles, uint8_t Code) {
  for (uint8_t Tile : Tiles) State.TerrainMap[Tile] = Code;
}
// Covers the tile and its eight neighbours, the ground of a large building. Nothing checks the
// range, so the tile must not lie on the edge: an offset would reach into another row or off the
// map.
void WaterBlockAround(uint8_t Tile) {
  for (int Offset : {-17, -16, -15, -1, 0, 1, 15, 16, 17}) State.TerrainMap[Tile + Offset] = Water;
}
// Electricity, Water and Staff are the units still missing, so 0 means connected. Stability comes
// second in the record but last here, so that only the rows about wear need to give it.
TBuilding New(uint8_t Kind, uint8_t Tile, uint8_t Electricity, uint8_t Water, uint8_t Staff,
              uint16_t FreePlaces, uint8_t Stability = 100) {
  return {Kind, Stability, Electricity, Water, Staff, Tile, 1, 0, FreePlaces};
}

// In these strings V is the odd one out: the only disabled item on grass and the only enabled one
// on open water. They must stand above PopupCases, which copies them while it is being
// initialised.
const std::string AllSmall = "K O P H S R E V! T U L C";
const std::string NoneAffordable = "K! O! P! H! S! R! E! V! T! U! L! C!";
const std::string OnlyWaterworks = "K! O! P! H! S! R! E! V T! U! L! C!";

// Arrange runs after SetUp and changes only what the row is about. Shown uses the notation of
// MenuShown, and an empty string means that no item is visible.
struct TPopupCase {
  const char* Name;
  std::function<void()> Arrange;
  uint8_t Tile;
  std::string Shown;
};

// The prices come from the fixture, and having exactly the price is enough. With 400000 every
// small building but the one for 500000 is affordable; of the large ones, those for 180000 and the
// one for exactly 400000 are, while 450000 is too much. With 19999 even the cheapest, at 20000, is
// out of reach. Tile 35 in the house rows is the corner of the block around tile 18 (18 + 17).
const TPopupCase PopupCases[] = {
    // Free ground.
    {"grass, much money", [] {}, Inner, "PMV PMS PMP[M[" + AllSmall + "] V[" + AllSmall + "]]"},
    {"grass, less money than the cheapest building", [] { State.Money = 19999; }, Inner,
     "PMV PMS PMP[M[" + NoneAffordable + "] V[" + NoneAffordable + "]]"},
    {"grass, money for the cheaper small buildings", [] { State.Money = 50000; }, Inner,
     "PMV PMS PMP[M[K O P H S R E! V! T! U! L C!] V[" + NoneAffordable + "]]"},
    {"grass, money just for the large warehouse", [] { State.Money = 400000; }, Inner,
     "PMV PMS PMP[M[K O P H S R E V! T U L C!] V[K! O! P! H S R E! V! T! U! L C!]]"},
    {"grass on the map's edge", [] {}, 8, "PMV PMS PMP[M[" + AllSmall + "]]"},
    {"grass next to a barn", [] { AppendWorking(bkCowBarn, Inner + 1, 5); }, Inner,
     "PMS PMP[M[" + AllSmall + "]]"},
    {"grass next to rock", [] { Terrain({Inner + 16}, Rock); }, Inner, "PMS PMP[M[" + AllSmall + "]]"},
    {"a building on another plot does not count",
     [] { AppendBuilding({bkCowBarn, 100, 0, 0, 0, Inner, 2, 0, 5}); }, Inner,
     "PMV PMS PMP[M[" + AllSmall + "] V[" + AllSmall + "]]"},
    {"open water, much money", [] { WaterBlockAround(Inner); }, Inner,
     "PMP[M[" + OnlyWaterworks + "] V[" + OnlyWaterworks + "]]"},
    {"open water, money for the small waterworks only",
     [] {
       WaterBlockAround(Inner);
       // Exactly the price of the small waterworks; the large one costs 1800000, so its whole
       // submenu is disabled.
       State.Money = 200000;
     },
     Inner, "PMP[M[" + OnlyWaterworks + "] V[" + NoneAffordable + "]]"},
    {"water too small for a large building", [] { Terrain({Inner}, Water); }, Inner,
     "PMP[M[" + OnlyWaterworks + "]]"},
    {"rock", [] { Terrain({Inner}, Rock); }, Inner, "PMO"},
    {"burnt ground", [] { Terrain({Inner}, Burnt); }, Inner, "PMT PMV"},
    {"burnt ground next to a barn",
     [] {
       Terrain({Inner}, Burnt);
       // The barn beside the tile takes PMV away and leaves PMT.
       AppendWorking(bkCowBarn, Inner + 1, 5);
     },
     Inner, "PMT"},
    {"pond next to a waterworks alone",
     [] {
       Terrain({Inner}, Pond);
       AppendWorking(bkWaterworks, Inner + 1, 10);
     },
     Inner, "PMT PMV"},
    {"pond next to rock",
     [] {
       Terrain({Inner}, Pond);
       Terrain({Inner - 1}, Rock);
     },
     Inner, "PMT"},
    {"shore", [] { Terrain({Inner}, Shore); }, Inner, "PMT PMV"},
    {"shore next to a waterworks alone",
     [] {
       Terrain({Inner}, Shore);
       // Beside a shore the waterworks takes PMT away, while the same neighbour of a pond leaves
       // both items.
       AppendWorking(bkWaterworks, Inner + 1, 10);
     },
     Inner, "PMV"},
    {"shore next to a waterworks and a barn",
     [] {
       Terrain({Inner}, Shore);
       AppendWorking(bkWaterworks, Inner + 1, 10);
       // Each neighbour removes one item, the waterworks PMT and the barn PMV, so nothing is left
       // to show.
       AppendWorking(bkCowBarn, Inner - 1, 5);
     },
     Inner, ""},
    {"shore next to a barn",
     [] {
       Terrain({Inner}, Shore);
       AppendWorking(bkCowBarn, Inner - 1, 5);
     },
     Inner, "PMT"},
    {"ground of a code not in play", [] { Terrain({Inner}, NotInPlay); }, Inner, ""},

    // The house and the cottage.
    {"the house at full stability", [] {}, 35, ""},
    {"the house at stability 99", [] { State.Buildings[0].Stability = 99; }, 35, "PMR"},
    {"the cottage", [] { AppendBuilding(New(bkCottage, Inner, 0, 0, 0, 0, 40)); }, Inner, ""},

    // Connecting a new building.
    {"new small hen house, no free worker units",
     [] {
       State.FreeWorkUnits[ekWorker] = 0;
       // 50 free places mean an empty small hen house. It lacks one unit of staff and none is
       // free, which disables V and Z but not E and O.
       AppendBuilding(New(bkHenHouse, Inner, 1, 1, 1, 50));
     },
     Inner, "PMP2[V! - E O Z!] PMB"},
    {"new small hen house, one free worker unit",
     [] {
       State.FreeWorkUnits[ekWorker] = 1;
       AppendBuilding(New(bkHenHouse, Inner, 1, 1, 1, 50));
     },
     Inner, "PMP2[V - E O Z] PMB"},
    {"new large hen house, four of its five worker units free",
     [] {
       // One unit short of the five needed: staff is not connected in part, so the items are
       // disabled just as with no free worker.
       State.FreeWorkUnits[ekWorker] = 4;
       AppendBuilding(New(bkLargeHenHouse, Inner, 10, 10, 5, 500));
     },
     Inner, "PMP2[V! - E O Z!] PMB"},
    {"new vet station, free workers but no free vet",
     [] {
       // Free workers cannot stand in for a vet; even five of them leave V and Z disabled.
       State.FreeWorkUnits[ekWorker] = 5;
       AppendBuilding(New(bkVetStation, Inner, 1, 1, 1, 1));
     },
     Inner, "PMP2[V! - E O Z!] PMB"},
    {"new vet station, a free vet",
     [] {
       State.FreeWorkUnits[ekVet] = 1;
       AppendBuilding(New(bkVetStation, Inner, 1, 1, 1, 1));
     },
     Inner, "PMP2[V - E O Z] PMB"},
    {"new dormitory: no staff to connect", [] { AppendBuilding(New(bkDormitory, Inner, 2, 2, 0, 3)); },
     Inner, "PMP2[V - E O] PMB"},

    // Disconnecting and demolishing an empty building.
    {"empty barn, fully connected", [] { AppendWorking(bkCowBarn, Inner, 5); }, Inner,
     "PMO2[V - E O Z]"},
    {"empty barn, only electricity connected",
     [] {
       State.FreeWorkUnits[ekWorker] = 1;
       // Electricity is connected, water and staff are not, so the items split between the two
       // submenus. PMB needs a building with nothing connected and is gone.
       AppendBuilding(New(bkCowBarn, Inner, 0, 1, 1, 5));
     },
     Inner, "PMP2[V - O Z] PMO2[V - E]"},
    {"empty barn, connected to nothing, worn",
     [] {
       State.FreeWorkUnits[ekWorker] = 1;
       // Stability 60 adds PMR to what an unconnected empty building offers.
       AppendBuilding(New(bkCowBarn, Inner, 1, 1, 1, 5, 60));
     },
     Inner, "PMP2[V - E O Z] PMB PMR"},
    {"empty power station, staffed", [] { AppendWorking(bkPowerStation, Inner, 10); }, Inner,
     "PMO2[V - Z]"},

    // Emptying an occupied building.
    {"occupied hen house, room in another",
     [] {
       AppendWorking(bkHenHouse, Inner, 20);
       AppendWorking(bkHenHouse, 120, 30);
     },
     Inner, "PMV2"},
    {"occupied hen house, no room elsewhere", [] { AppendWorking(bkHenHouse, Inner, 20); }, Inner, ""},
    {"occupied hen house, room only in one not working",
     [] {
       AppendWorking(bkHenHouse, Inner, 20);
       // The second house has 50 free places but lacks a unit of electricity, so its room does not
       // count.
       AppendBuilding(New(bkHenHouse, 120, 1, 0, 0, 50));
     },
     Inner, ""},
    {"occupied large hen house, room in a small one",
     [] {
       AppendWorking(bkLargeHenHouse, Inner, 400);
       // Room for a part is enough: 100 hens live in the large house and only 10 places are free
       // here, yet PMV2 is offered.
       AppendWorking(bkHenHouse, 120, 10);
     },
     Inner, "PMV2"},
    {"occupied dormitory, a bed free in another",
     [] {
       AppendWorking(bkDormitory, Inner, 1);
       AppendWorking(bkDormitory, 120, 1);
     },
     Inner, "PMV2"},
    {"worn power station with consumers and no other station",
     [] { AppendWorking(bkPowerStation, Inner, 4, 40); }, Inner, "PMV2 PMR"},
    {"half-full warehouse", [] { AppendWorking(bkWarehouse, Inner, 500); }, Inner, ""},
    {"occupied temple, worn", [] { AppendWorking(bkTemple, Inner, 0, 74); }, Inner, "PMR"},
};

class PopupMatrixTest : public PopupFarmTest {};

// SetUp runs again before each row because the rows change State freely, and a building or a sum
// of money left behind would alter the next menu.
TEST_F(PopupMatrixTest, TheMenuOffersWhatFitsTheTileTheBuildingAndTheMoney) {
  for (const TPopupCase& Case : PopupCases) {
    SCOPED_TRACE(Case.Name);
    SetUp();
    Case.Arrange();

    RightClickOn(Case.Tile);

    EXPECT_EQ(MenuShown(), Case.Shown);
    EXPECT_EQ(State.SelectedTile, Case.Tile);
  }
}

TEST_F(PopupMatrixTest, AnyTileOfALargeBuildingSelectsIt) {
  // A building in front of the large barn in the list, so that finding the right one cannot be
  // mistaken for taking the first after the house.
  AppendWorking(bkCowBarn, 60, 5);
  const int32_t Barn = AppendWorking(bkLargeCowBarn, Inner, 50);
  for (int Offset : {-17, -16, -15, -1, 0, 1, 15, 16, 17}) {
    SCOPED_TRACE(Offset);
    RightClickOn(static_cast<uint8_t>(Inner + Offset));
    EXPECT_EQ(State.SelectedBuilding, Barn);
    EXPECT_EQ(MenuShown(), "PMO2[V - E O Z]");
  }
  // Tile 102 lies one column beyond the block 99..101. The selection must fall back to -1, since 0
  // would mean the house.
  RightClickOn(Inner + 2);
  EXPECT_EQ(State.SelectedBuilding, -1);
}

TEST_F(PopupMatrixTest, TheLogNamesTheBuildingUnderTheMouse) {
  const int32_t Barn = AppendWorking(bkCowBarn, Inner, 5);
  RightClickOn(Inner);
  const std::vector<std::string> Log = NewLogTexts();
  // The assertion stops the test before Log[1] is read from a shorter log.
  ASSERT_GE(Log.size(), 2u);
  EXPECT_EQ(Log[0], "Zobrázení menu pozemku");
  EXPECT_EQ(Log[1], "Na tomto políčku je budova č." + std::to_string(Barn));

  RightClickOn(Inner + 2);
  const std::vector<std::string> GroundLog = NewLogTexts();
  ASSERT_GE(GroundLog.size(), 2u);
  EXPECT_EQ(GroundLog[1], "Na tomto políčku není budova");
}

TEST_F(PopupMatrixTest, OpenedWithoutTheMouseOverTheMapItOffersNothing) {
  RightClickOn(Inner);
  // The menu has to show something first; otherwise the empty one below would not prove that the
  // old items were hidden.
  ASSERT_NE(MenuShown(), "");
  Form->DXDraw1.UserMouseLeave();

  Form->PopupMenu1.Popup(0, 0);

  EXPECT_EQ(MenuShown(), "");
  // Tiles are numbered from 1, so 0 stands for no tile.
  EXPECT_EQ(State.SelectedTile, 0);
  EXPECT_EQ(State.SelectedBuilding, -1);
}

TEST_F(PopupMatrixTest, ADormitoryThatLacksStaffIsAnInternalError) {
  // One unit of staff is missing, although the other dormitories in these tests are built with
  // none to connect.
  AppendBuilding(New(bkDormitory, Inner, 0, 0, 1, 3));
  try {
    RightClickOn(Inner);
    // Reached only if the click did not throw. FAIL returns from the test and is not caught by the
    // handler below.
    FAIL() << "no internal error";
  } catch (const EInternalError& Error) {
    EXPECT_STREQ(Error.what(), "Chyba W0! Kontaktujte autora!");
  }
}

TEST_F(PopupMatrixTest, TheMenuStaysShutWhileAPromptHasSwitchedItsOpeningOff) {
  Form->PopupMenu1.SetAutoPopup(false);
  // Takes the earlier lines out of the log. An opened menu logs a line at once, so an empty log
  // after the click shows that it stayed shut.
  NewLogTexts();
  RightClickOn(Inner);
  EXPECT_TRUE(NewLogTexts().empty());
}

}  // namespace
