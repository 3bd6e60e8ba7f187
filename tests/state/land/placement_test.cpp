/*
 * Checks the rules that decide what stands in the way on a plot of 12 rows by 16 columns, with
 * tiles numbered from 1. FindBuildingAt turns the building records of the shown plot into an
 * occupant code, 0 for none. CanPlaceLargeBuilding combines that search with the border and the
 * ground, CheckIrrigation combines it with rock, and GetObstacleMessage turns such a code into
 * text for the player. The searches log question and answer, so some cases compare log lines.
 */
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/placement.h"
#include "support/state_fixture.h"

namespace {

class PlacementTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    State.Buildings.Create();
    State.CurrentPlot = 1;
  }
  static void Place(uint8_t Kind, uint8_t Tile, uint8_t Plot = 1) {
    State.Buildings.Append(TBuilding{Kind, 100, 0, 0, 0, Tile, Plot, 0, 0});
  }
};

TEST_F(PlacementTest, NothingFoundWithoutBuildingsOnThisPlot) {
  EXPECT_EQ(FindBuildingAt(50, true), 0);
  Place(bkCowBarn, 50, 2);
  EXPECT_EQ(FindBuildingAt(50, false), 0);
  EXPECT_EQ(NewLogTexts(), (std::vector<std::string>{
                               "Zjištování existence budovy kolem políčka 50?", "Vyvrácena",
                               "Zjištování existence budovy na políčku 50?", "Vyvrácena"}));
}

struct TOccupantCase {
  const char* Name;
  std::vector<std::pair<uint8_t, uint8_t>> Buildings;  // kind, tile
  uint8_t Tile;
  bool Around;
  uint8_t Code;
};

TEST_F(PlacementTest, OccupantCodesFoldInTheirOrder) {
  // A large building or house fills the 3 by 3 block around its tile: from 50 that is 33-35, 49-51
  // and 65-67, so 66 is taken and 68 free. With Around, neighbours are folded in by position, not
  // by record order: the hutch south of 50 beats the hen house north of it although its record
  // comes first. The tile itself is folded last, but waterworks meeting the barn give 16 either
  // way round.
  const TOccupantCase Cases[] = {
      {"corner of a large hen house", {{bkLargeHenHouse, 50}}, 66, false, 5},
      {"just outside a large block", {{bkLargeHenHouse, 50}}, 68, false, 0},
      {"house block", {{bkHouse, 18}}, 35, false, 14},
      {"cottage", {{bkCottage, 70}}, 70, false, 13},
      {"small temple", {{bkTemple, 70}}, 70, false, 12},
      {"large temple", {{bkLargeTemple, 70}}, 71, false, 12},
      {"waterworks to the north", {{bkWaterworks, 34}}, 50, true, 8},
      {"waterworks north, barn on the tile", {{bkWaterworks, 34}, {bkCowBarn, 50}}, 50, true, 16},
      {"barn north, waterworks on the tile", {{bkCowBarn, 34}, {bkWaterworks, 50}}, 50, true, 16},
      {"the barn's tile alone", {{bkWaterworks, 34}, {bkCowBarn, 50}}, 50, false, 1},
      {"hen north, rabbit south", {{bkRabbitHutch, 66}, {bkHenHouse, 34}}, 50, true, 6},
      {"own tile wins over neighbours", {{bkHenHouse, 34}, {bkGoatBarn, 50}}, 50, true, 2},
      {"later record overwrites", {{bkHenHouse, 50}, {bkLargePigBarn, 51}}, 50, false, 3},
      {"column 0 sees no column 15", {{bkCowBarn, 32}, {bkCowBarn, 48}}, 33, true, 0},
      {"neighbour of tile 1", {{bkCowBarn, 18}}, 1, true, 1},
  };
  for (const TOccupantCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Starts each case from an empty plot; records left from the case before would change the
    // codes.
    ResetGameState();
    State.Buildings.Create();
    State.CurrentPlot = 1;
    for (const auto& [Kind, Tile] : Case.Buildings) Place(Kind, Tile);
    EXPECT_EQ(FindBuildingAt(Case.Tile, Case.Around), Case.Code);
  }
}

TEST_F(PlacementTest, DamagedRecordsOffTheMapMarkNothingOutsideIt) {
  Place(bkLargeCowBarn, 1);  // its block would reach tiles -16..18
  Place(bkCowBarn, 0);
  // 18 is the south-east end of the block around tile 1, so the part of it on the map still
  // counts.
  EXPECT_EQ(FindBuildingAt(18, false), 1);
  EXPECT_EQ(FindBuildingAt(100, true), 0);
}

TEST_F(PlacementTest, LargeBuildingNeedsAnInnerFreeBlockOfTheRightGround) {
  // Rows 0 and 11, columns 0 and 15 are never allowed.
  for (int Tile = 1; Tile <= 192; ++Tile) {
    const int Row = (Tile - 1) / 16, Column = (Tile - 1) % 16;
    if (Row == 0 || Row == 11 || Column == 0 || Column == 15) {
      EXPECT_FALSE(CanPlaceLargeBuilding(static_cast<uint8_t>(Tile), false)) << Tile;
    }
  }
  // The block is 1-3, 17-19 and 33-35. The second argument picks the ground wanted: code 0 suits
  // false, code 5 suits true.
  EXPECT_TRUE(CanPlaceLargeBuilding(18, false));
  EXPECT_FALSE(CanPlaceLargeBuilding(18, true));
  for (uint8_t Spoiler : {12, 8, 20, 33, 16, 4}) {
    State.TerrainMap[35] = Spoiler;  // SE corner of the block around 18
    EXPECT_FALSE(CanPlaceLargeBuilding(18, false)) << int(Spoiler);
  }
  State.TerrainMap[35] = 0;
  Place(bkHenHouse, 36);  // just outside the block
  EXPECT_TRUE(CanPlaceLargeBuilding(18, false));
  Place(bkHenHouse, 3);  // inside it
  EXPECT_FALSE(CanPlaceLargeBuilding(18, false));

  for (int Tile = 1; Tile <= 192; ++Tile) State.TerrainMap[Tile] = 5;
  EXPECT_TRUE(CanPlaceLargeBuilding(100, true));
}

TEST_F(PlacementTest, LargePlacementLogsItsQuestionAndTheAnswer) {
  // Tile 1 is ruled out by the border, yet the building search still runs and logs between the
  // question and the verdict.
  CanPlaceLargeBuilding(1, false);
  EXPECT_EQ(NewLogTexts(), (std::vector<std::string>{
                               "Postavení velké budovy na políčku 1",
                               "Zjištování existence budovy kolem políčka 1?", "Vyvrácena",
                               "Zakázáno"}));
}

TEST_F(PlacementTest, IrrigationIsStoppedByBuildingsAndAboveAllByRock) {
  Place(bkHouse, 18);
  // The house at 18 reaches tile 35, the western neighbour of 36.
  EXPECT_EQ(CheckIrrigation(36), 14);
  State.TerrainMap[37] = 17;
  // Drops the lines of the first check, so that the comparison below sees just the second.
  NewLogTexts();
  EXPECT_EQ(CheckIrrigation(36), 15);  // rock next to the house
  EXPECT_EQ(NewLogTexts(), (std::vector<std::string>{
                               "Zavodnění políčka 36",
                               "Zjištování existence budovy kolem políčka 36?", "Potvrzena",
                               "Zakázáno"}));
  State.TerrainMap[100] = 16;
  EXPECT_EQ(CheckIrrigation(100), 15);  // rock on the tile itself
  EXPECT_EQ(CheckIrrigation(120), 0);
  State.TerrainMap[65] = 18;  // column 0 of the next row: no neighbour of tile 64
  EXPECT_EQ(CheckIrrigation(64), 0);
}

// The text is both input and output: codes without a message, among them 8 for waterworks alone,
// must keep what the caller put in.
TEST_F(PlacementTest, ObstacleMessagesLeaveTheTextForCodesWithoutOne) {
  const std::pair<uint8_t, const char*> Cases[] = {
      {1, "V cestě leží kravín. Nejdříve ho musíš zbourat."},
      {6, "V cestě leží králíkárna. Nejdříve ji musíš zbourat."},
      {11, "V cestě leží sklad. Nejdříve ji musíš zbourat."},
      {13, "V cestě leží domek Baby Jagy. Nejdříve ji od tamtud musíš dostat."},
      {14, "V cestě leží tvůj dům. Ten nejde zbourat."},
      {15, "Nelze zavodnit skálu. Nejdříve ji odstřel."},
      {16, "V cestě leží nějaká budova. Nejdříve ji musíš zbourat."},
      {0, "před"},
      {8, "před"},
      {17, "před"},
      {255, "před"},
  };
  for (const auto& [Code, Expected] : Cases) {
    std::string Text = "před";
    GetObstacleMessage(Code, Text);
    EXPECT_EQ(Text, Expected) << int(Code);
  }
}

}  // namespace
