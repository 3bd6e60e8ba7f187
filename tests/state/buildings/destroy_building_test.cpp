// The loss of a building by neglect or in an air raid.
#include "state/buildings/destroy_building.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl.h"
#include "state/animals/stock.h"
#include "state/files/save_folders.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/map_file.h"
#include "state/land/terrain.h"
#include "support/draw_trace.h"
#include "support/loss_farm.h"
#include "support/state_fixture.h"

namespace {

// The losses are run on records placed behind the house, which stands at index 0. Tests with
// several cases call SetUp again inside their loop, because one loss changes the map, the money
// and the list for the next.
class DestroyBuildingTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    PrepareFarm();
  }
  // The record has stability 0 and lacks no electricity, water or staff, so it counts as fully
  // connected. With only the house present, the first appended record gets index 1.
  static int32_t Append(uint8_t Kind, uint16_t Free, uint8_t Tile = LostTile, uint8_t Plot = 1) {
    State.Buildings.Append(TBuilding{Kind, 0, 0, 0, 0, Tile, Plot, 0, Free});
    return State.Buildings.Count() - 1;
  }
  std::vector<std::string> BoxLines() const {
    std::vector<std::string> Lines;
    for (const TMessageBoxRecord& Box : ScriptedHost.Boxes) Lines.push_back(Box.Caption + ": " + Box.Text);
    return Lines;
  }
  // Reports every tile that is not grass, so it finds rubble only if the map was all grass before;
  // tests that fill the map with rock or water can't use it.
  static std::vector<int> RubbleTiles() {
    std::vector<int> Tiles;
    for (int Tile = 1; Tile <= TileCount; ++Tile)
      if (State.TerrainMap[Tile] != tcGrass) Tiles.push_back(Tile);
    return Tiles;
  }
};

const std::string Escape = "Všichni zaměstnanci stačili uniknout, takže nikdo nepřišel o život";
const std::vector<int> OneTile = {LostTile};
// The map is 16 tiles wide, so the rows above and below tile 100 lie 15 to 17 away: 83 to 85 and
// 115 to 117.
const std::vector<int> Block = {83, 84, 85, 99, 100, 101, 115, 116, 117};

// Boxes holds caption and text in the order shown, and its first entry also supplies the expected
// log line. Free sets the occupants: a small cow barn holds 5, so 2 free places mean 3 cows, which
// take 3 x 4000 off the company value and yield 150 food.
struct TLossCase {
  const char* Name;
  uint8_t Kind;
  uint8_t Cause;
  uint16_t Free;
  int32_t PriceIndex;
  std::vector<std::string> Boxes;
  int64_t MoneyChange, ValueChange;
  int32_t FoodGained;
  std::vector<int> Rubble;
  bool Stays;  // repaired in place at stability 100
};

const TLossCase LossCases[] = {
    {"a small cow barn with 3 cows falls", bkCowBarn, LossByNeglect, 2, 100,
     {"Spadnutí budovy: Jelikož ses o něj nestaral, spadl ti malý kravín.", "Spadnutí budovy: " + Escape,
      "Spadnutí budovy: Zemřelo 3 zvířat. Dostal si z nich ale nějaké jídlo."},
     0, -50000 - 3 * 4000, 150, OneTile, false},
    {"an empty large hen house is bombed", bkLargeHenHouse, LossByAirRaid, 500, 100,
     {"Zničení budovy: Při náletu byl sestřelen velký kurník.", "Zničení budovy: " + Escape,
      "Zničení budovy: Naštěstí tam nebyla žádná zvířata."},
     0, -180000, 0, Block, false},
    {"a small power station without consumers is bombed", bkPowerStation, LossByAirRaid, 10, 100,
     {"Zničení budovy: Při náletu byla sestřelena malá elektrárna.", "Zničení budovy: " + Escape}, 0, -200000, 0,
     OneTile, false},
    {"a large temple falls", bkLargeTemple, LossByNeglect, 0, 100,
     {"Spadnutí budovy: Jelikož ses o něj nestaral, spadl ti velký chrám.", "Spadnutí budovy: " + Escape}, 0,
     -4000000, 0, Block, false},
    {"a small vet station falls", bkVetStation, LossByNeglect, 0, 100,
     {"Spadnutí budovy: Jelikož ses o ni nestaral, spadla ti malá veterina.", "Spadnutí budovy: " + Escape}, 0,
     -100000, 0, OneTile, false},
    {"a small dormitory falls at price index 120", bkDormitory, LossByNeglect, 2, 120,
     {"Spadnutí budovy: Zaměstnanci upozornili na havarijní stav své ubytovny. Musel si jim dát 120000Kč na "
      "opravu."},
     -120000, 0, 0, {}, true},
    {"a large dormitory is bombed", bkLargeDormitory, LossByAirRaid, 20, 100,
     {"Zničení budovy: Naštěstí bomba dopadla vedle ubytoven, takže je celé nezničila, ale oprava stála "
      "900000Kč."},
     -900000, 0, 0, {}, true},
    {"the cottage is bombed", bkCottage, LossByAirRaid, 0, 100,
     {"Zničení budovy: Jaké štěstí! Bomba nezničila žádnou z tvých budov, ale domek Baby Jagy!",
      "Zničení budovy: " + Escape},
     0, 0, 0, {}, false},
};

// Three outcomes share this body. A lost building leaves rubble and lowers the company value but
// costs no money. A dormitory keeps its record and is paid for by the price index, 1000 x 120 =
// 120000 for the small one. The cottage loses its record without rubble or a change in value.
TEST_F(DestroyBuildingTest, EachKindIsToldLostOrRepairedAndPaidFor) {
  for (const TLossCase& Case : LossCases) {
    SCOPED_TRACE(Case.Name);
    SetUp();
    ScriptedHost.Boxes.clear();
    State.PriceIndex = Case.PriceIndex;
    State.CowFemales[3] = 3;
    State.Food = 0;
    const int32_t Index = Append(Case.Kind, Case.Free);
    State.Buildings.Append(TBuilding{bkHenHouse, 40, 0, 0, 0, 150, 1, 0, 50});
    // Reading the log here discards the lines so far, so that Log.front() below is the first line
    // the loss writes.
    NewLogTexts();

    DestroyBuilding(static_cast<uint16_t>(Index), Case.Cause);

    EXPECT_EQ(BoxLines(), Case.Boxes);
    for (const TMessageBoxRecord& Box : ScriptedHost.Boxes) EXPECT_EQ(Box.Flags, 64);
    const std::vector<std::string> Log = NewLogTexts();
    const std::string Title = Case.Cause == LossByAirRaid ? "Zničení budovy" : "Spadnutí budovy";
    // Cuts off the caption and the two characters of ": " that BoxLines puts after it, leaving the
    // bare message.
    const std::string Message = Case.Boxes[0].substr(Title.size() + 2);
    EXPECT_EQ(Log.front(), Title + " - " + Message);
    EXPECT_EQ(State.Money, MoneyBefore + Case.MoneyChange);
    EXPECT_EQ(State.CompanyValue, ValueBefore + Case.ValueChange);
    EXPECT_EQ(State.Food, Case.FoodGained);
    EXPECT_EQ(RubbleTiles(), Case.Rubble);
    for (const int Tile : RubbleTiles()) EXPECT_TRUE(IsBurnt(State.TerrainMap[Tile]));
    EXPECT_EQ(State.BabaJagaPresent, Case.Kind == bkCottage ? 0 : 1);
    ASSERT_EQ(State.Buildings.Count(), Case.Stays ? 3 : 2);
    EXPECT_EQ(State.Buildings.Last().Tile, 150);  // the next record moves up, untouched
    if (Case.Stays) {
      EXPECT_EQ(State.Buildings[Index].Stability, 100);
    }
  }
}

// A large building found on an edge tile (as a damaged file can have it) leaves rubble only on
// the plot, never wrapped round to the other side of the map.
TEST_F(DestroyBuildingTest, ALargeBuildingAtTheEdgeLeavesRubbleOnlyOnThePlot) {
  // Tile 32 ends the second row, so 32 + 1 = 33 already lies on the left edge and must be absent,
  // while 16 and 48 stand directly above and below. At tile 17 it is 17 - 1 = 16 that must be
  // absent. Tile 192 ends the last row.
  const struct {
    const char* Where;
    uint8_t Tile;
    std::vector<int> Rubble;
  } Cases[] = {
      {"top left corner", 1, {1, 2, 17, 18}},
      {"left edge", 17, {1, 2, 17, 18, 33, 34}},
      {"right edge", 32, {15, 16, 31, 32, 47, 48}},
      {"top edge", 8, {7, 8, 9, 23, 24, 25}},
      {"bottom right corner", 192, {175, 176, 191, 192}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Where);
    SetUp();
    const int32_t Index = Append(bkLargeWarehouse, 10000, Case.Tile);
    DestroyBuilding(static_cast<uint16_t>(Index), LossByNeglect);
    EXPECT_EQ(RubbleTiles(), Case.Rubble);
  }
}

// The rubble is drawn after the reseed: the building's own tile first, then its neighbours row
// by row (-17, -16, -15, -1, +1, +15, +16, +17).
TEST_F(DestroyBuildingTest, ALargeBuildingsRubbleIsDrawnFromItsOwnTileOutward) {
  FixedClock.When.Millisecond = 257;  // a reseed whose draws tell the places apart
  const int32_t Index = Append(bkLargeTemple, 0, LostTile);
  TDrawTrace Trace;
  DestroyBuilding(static_cast<uint16_t>(Index), LossByNeglect);
  // The last section holds the draws made after the last reseed, which must be the rubble's alone:
  // nine, one for each tile.
  const std::vector<TTracedDraw>& Draws = Trace.Sections().back().Draws;
  const std::vector<int> Order = {LostTile, LostTile - 17, LostTile - 16, LostTile - 15, LostTile - 1,
                                  LostTile + 1,  LostTile + 15, LostTile + 16, LostTile + 17};
  ASSERT_EQ(Draws.size(), Order.size());
  std::vector<int> Drawn, Laid;
  for (size_t Draw = 0; Draw < Draws.size(); ++Draw) {
    EXPECT_EQ(Draws[Draw].Range, 4);
    // A draw of 0 to 3 picks one of four burnt tiles counted up from tcBurnt.
    Drawn.push_back(tcBurnt + Draws[Draw].Result);
    Laid.push_back(State.TerrainMap[Order[Draw]]);
  }
  EXPECT_EQ(Laid, Drawn);
  // The own tile's draw differs from those of the four places it could be mistaken for.
  for (int Draw = 1; Draw <= 4; ++Draw) EXPECT_NE(Drawn[0], Drawn[Draw]);
}

// The price index is not set here, so the sum relies on the fixture leaving it at 100: 9000 x 100
// = 900000. The cause changes only the wording; the cost and the return to stability 100 are the
// same.
TEST_F(DestroyBuildingTest, TheHouseIsRepairedForNinethousandTimesThePriceIndex) {
  for (const uint8_t Cause : {LossByNeglect, LossByAirRaid}) {
    SetUp();
    ScriptedHost.Boxes.clear();
    State.Buildings[0].Stability = 0;
    DestroyBuilding(0, Cause);
    ASSERT_EQ(ScriptedHost.Boxes.size(), 1u);
    EXPECT_EQ(ScriptedHost.Boxes[0].Text,
              Cause == LossByAirRaid
                  ? "Naštěstí bomba dopadla vedle tvého domu, takže ho celý nezničila, ale oprava stála 900000Kč."
                  : "Všiml sis chátrajícího stavu svého domu a tak si do něj investoval 900000Kč.");
    EXPECT_EQ(State.Money, MoneyBefore - 900000);
    EXPECT_EQ(State.Buildings[0].Stability, 100);
    EXPECT_TRUE(RubbleTiles().empty());
  }
}

// The barn lacks water, so only electricity and staff are expected to be disconnected, and both
// before any booking. The refund is booked as -10000 and then as +10000, so the two cancel out.
TEST_F(DestroyBuildingTest, ALostBuildingBooksItsRefundAndTakesItBackAndIsDisconnectedInOrder) {
  // Connected to electricity and staff, water lacking.
  State.Buildings.Append(TBuilding{bkPigBarn, 0, 0, 1, 0, LostTile, 1, 0, 5});
  // Starting from 0, the 1 expected at the end can only be the work unit the recalled staff give
  // back.
  State.FreeWorkUnits[ekWorker] = 0;
  NewLogTexts();
  DestroyBuilding(1, LossByNeglect);
  std::vector<std::string> Steps;
  for (const std::string& Line : NewLogTexts())
    if (Line.ends_with("odpojena") || Line.ends_with("odvoláni") || Line.find("druh číslo") != std::string::npos)
      Steps.push_back(Line);
  EXPECT_EQ(Steps, (std::vector<std::string>{"Elektřina odpojena", "Zaměstanci odvoláni", "Odečteno -10000 Kč, druh číslo 4",
                                             "Přičteno 10000 Kč, druh číslo 4"}));
  EXPECT_EQ(State.FreeWorkUnits[ekWorker], 1);
}

// Plot 3 waits in its file as rock while plot 1 is shown as water, so a tile tells which plot it
// came from. Water in the file of plot 1 proves that the shown map was saved before plot 3
// replaced it; rock at tile 1 proves that the rubble went onto the loaded map.
TEST_F(DestroyBuildingTest, ALossOnAnotherPlotSavesTheShownPlotAndShowsTheLostOne) {
  EnsureSaveFolders();
  State.TerrainMap.Fill(tcRock);
  SaveMapFile(WorkingMapFileName(3), false);
  State.TerrainMap.Fill(tcWater);
  State.PlotCount = 3;
  const int32_t Index = Append(bkWarehouse, 1000, LostTile, 3);

  DestroyBuilding(static_cast<uint16_t>(Index), LossByAirRaid);

  EXPECT_EQ(State.CurrentPlot, 3);
  EXPECT_EQ(ReadMapBytes(WorkingMapFileName(1))[0], tcWater);
  EXPECT_TRUE(IsBurnt(State.TerrainMap[LostTile]));
  EXPECT_EQ(State.TerrainMap[1], tcRock);
  EXPECT_EQ(State.Buildings.Count(), 1);
}

// A small station serves 10, so 4 free places mean 6 consumers. The other station, which moves up
// to index 1, takes 3 of them and is then full; the remaining 3 raise the bought supply from 0 to
// 3.
TEST_F(DestroyBuildingTest, ThePowerStationsConsumersMoveToAnotherStationOrToBoughtPower) {
  const int32_t Lost = Append(bkPowerStation, 4);  // 6 consumers
  State.Buildings.Append(TBuilding{bkPowerStation, 100, 0, 0, 0, 120, 1, 0, 3});
  State.ElectricitySupply = 0;
  DestroyBuilding(static_cast<uint16_t>(Lost), LossByAirRaid);
  ASSERT_EQ(State.Buildings.Count(), 2);
  EXPECT_EQ(State.Buildings[1].FreePlaces, 0);
  EXPECT_EQ(State.ElectricitySupply, 3);
}

// Two small cow barns: A holds 3 cows, B 2. After B's loss, or after two cows are taken by an
// event, the places taken in the barns that stand are exactly the cows that live.
TEST_F(DestroyBuildingTest, ThePlacesTakenAreTheAnimalsThatLive) {
  // Barn A stands at index 1 and B at 2, behind the house. Both changes cost two of the five cows,
  // so 3 must remain, and the places taken, 5 less the free ones in each barn, must add up to 3.
  const std::vector<std::pair<const char*, std::function<void()>>> Changes = {
      {"barn B falls", [] { DestroyBuilding(2, LossByNeglect); }},
      {"two cows are taken", [] { EXPECT_EQ(RemoveFemaleAnimals(akCow, 2), 2); }},
  };
  for (const auto& [Name, Change] : Changes) {
    SCOPED_TRACE(Name);
    SetUp();
    State.CowFemales[3] = 5;
    State.Buildings.Append(TBuilding{bkCowBarn, 100, 0, 0, 0, 60, 1, 0, 2});
    State.Buildings.Append(TBuilding{bkCowBarn, 100, 0, 0, 0, LostTile, 1, 0, 3});
    Change();
    int64_t Taken = 0;
    for (int32_t Index = 1; Index < State.Buildings.Count(); ++Index)
      if (State.Buildings[Index].Kind == bkCowBarn) Taken += 5 - State.Buildings[Index].FreePlaces;
    EXPECT_EQ(Taken, State.CowFemales[3]);
    EXPECT_EQ(State.CowFemales[3], 3);
  }
}

}  // namespace
