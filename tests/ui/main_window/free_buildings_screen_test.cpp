/*
 * Tests the buildings a player places without paying: the five that open a new game, and the gifts
 * that follow later. ApplyMapCommand stands for a click on a tile; while starting buildings are
 * left it places the next one in a fixed order, and after that State.MapCommand says which gift it
 * places. Fixtures build on each other, from a new farm to a farm with its five buildings. They
 * share the global State, so the table tests call SetUp again for each row.
 */
#include "state/buildings/free_buildings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/map_command.h"
#include "state/new_game.h"
#include "ui/screen.h"
#include "window_state_fixture.h"

namespace {

const std::string GrassRefusal = "Nelze postavit budovu. Na každém políčku musí být tráva.";
// The game screen once the starting buildings stand (A2 stays off with a single plot).
const std::string FreeScreen = "popup panel A1 A3 A4 A5 A6 A7 A8";

constexpr uint8_t WaterCode = 4, BurntCode = 13, RockCode = 17;

// Matches a whole log text, not a part of one.
bool Logged(const std::vector<std::string>& Texts, const std::string& Text) {
  return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}

// A new game on an all-grass template, the house prompt shown by the character choice.
class NewFarmTest : public WindowStateTest {
 protected:
  // Table tests call this again before each row, so whatever a row changes in the game state has
  // to be put back here. The boxes are emptied last because tests count them exactly.
  void SetUp() override {
    WindowStateTest::SetUp();
    ProgramDir.MakeFolders("Save/Workdir");
    PrepareGameStart();
    ResetStateForNewGame();
    BeginHousePlacement();
    ScriptedHost.Boxes.clear();
  }

  // The clicks that place the five starting buildings of the fixture farm.
  // House, hen house, rabbit hutch, dormitory and warehouse, in list order.
  static constexpr uint8_t FarmTiles[5] = {18, 60, 61, 62, 63};
  // Buildings are appended in click order, so the dormitory, placed fourth, has index 3.
  static constexpr int DormitoryIndex = 3;
  // Count may be 0, which leaves the farm waiting for its house. The house on tile 18 covers a 3 x
  // 3 block, so the other four tiles lie well away from it.
  void PlaceStartingBuildings(int Count = 5) {
    for (int I = 0; I < Count; ++I) ApplyMapCommand(FarmTiles[I]);
    ASSERT_EQ(State.Buildings.Count(), Count);
  }
};

// ---- The starting buildings ----

struct TSiteCase {
  const char* Name;
  int AlreadyPlaced;  // starting buildings standing before the click
  // Runs after the earlier buildings stand and just before the click, so changed terrain cannot
  // hinder those buildings.
  std::function<void()> Arrange;
  uint8_t Tile;
  bool Placed;
};

// The map has 16 tiles to a row, so a house on 85 covers 68-70, 84-86 and 100-102; tiles 69 and
// 101 are the ones straight above and below its centre. Tiles 1 and 8 fail because the block would
// leave the map. A hen house takes one tile, so the edge tile 16 will do, but 19 lies inside the
// block of the house on 18.
const TSiteCase SiteCases[] = {
    {"house on the corner tile", 0, [] {}, 1, false},
    {"house on the top edge", 0, [] {}, 8, false},
    {"house whose block holds water", 0, [] { State.TerrainMap[101] = WaterCode; }, 85, false},
    {"house whose block holds rock", 0, [] { State.TerrainMap[69] = RockCode; }, 85, false},
    {"house on a block of grass", 0, [] {}, 85, true},
    {"hen house on the house's block", 1, [] {}, 19, false},
    {"hen house on water", 1, [] { State.TerrainMap[100] = WaterCode; }, 100, false},
    {"hen house on burnt ground", 1, [] { State.TerrainMap[100] = BurntCode; }, 100, false},
    {"hen house on grass at the map's edge", 1, [] {}, 16, true},
    {"warehouse on the dormitory", 4, [] {}, 62, false},
};

// A refused click must change nothing: the count, the number left and the prompt stay, and no
// message box opens, unlike with a refused gift.
TEST_F(NewFarmTest, AStartingBuildingGoesOnlyWhereItsSiteAllows) {
  for (const TSiteCase& Case : SiteCases) {
    SCOPED_TRACE(Case.Name);
    SetUp();
    PlaceStartingBuildings(Case.AlreadyPlaced);
    Case.Arrange();
    const std::string PromptBefore = Window.LabelHint.Caption();

    ApplyMapCommand(Case.Tile);

    const int Placed = Case.Placed ? 1 : 0;
    EXPECT_EQ(State.Buildings.Count(), Case.AlreadyPlaced + Placed);
    EXPECT_EQ(State.InitialBuildingsLeft, 5 - Case.AlreadyPlaced - Placed);
    if (Case.Placed) {
      EXPECT_EQ(State.Buildings.Last().Tile, Case.Tile);
    } else {
      EXPECT_EQ(Window.LabelHint.Caption(), PromptBefore);
    }
    // Holds for each row because none of them succeeds in placing the fifth building, which would
    // hide the prompt.
    EXPECT_TRUE(Window.LabelHint.Visible());
    EXPECT_TRUE(ScriptedHost.Boxes.empty());
  }
}

struct TStartingRow {
  uint8_t Tile, Kind;
  uint16_t FreePlaces;
  const char* Log;
  const char* NextPrompt;  // nullptr: the prompt line is hidden
};

// The rows follow the fixed building order and are played on one farm without a new SetUp, so they
// cannot be reordered or run singly.
const TStartingRow StartingRows[] = {
    {18, bkHouse, 0, "Postaven dům", "Klikněte na místo na mapě, kam chcete postavit malý kurník"},
    {60, bkHenHouse, 30, "Postaven malý kurník",
     "Klikněte na místo na mapě, kam chcete postavit malou králíkárnu"},
    {61, bkRabbitHutch, 30, "Postavena malá králíkarna",
     "Klikněte na místo na mapě, kam chcete postavit malé ubytovny"},
    {62, bkDormitory, 2, "Postavena malá ubytovna",
     "Klikněte na místo na mapě, kam chcete postavit malý sklad"},
    {63, bkWarehouse, 1000, "Postaven malý sklad", nullptr},
};

TEST_F(NewFarmTest, EachClickPlacesTheNextStartingBuildingFreeAndConnected) {
  constexpr uint32_t Seed = 4242;
  for (const TStartingRow& Row : StartingRows) {
    SCOPED_TRACE(Row.Log);
    // Foretells the random part of the stability: the draw is made once here, then the seed is put
    // back so that the click draws the same number. This works only while that draw is the first
    // one the click makes.
    RandSeed = Seed;
    const int32_t Draw = Random(51);
    RandSeed = Seed;
    NewLogTexts();

    ApplyMapCommand(Row.Tile);

    // Random(51) gives 0 to 50, so the stability lies between 50 and 100; the house does not use
    // the draw and gets 100.
    const uint8_t Stability = Row.Kind == bkHouse ? 100 : static_cast<uint8_t>(50 + Draw);
    EXPECT_EQ(State.Buildings.Last(),
              (TBuilding{Row.Kind, Stability, 0, 0, 0, Row.Tile, 1, 0, Row.FreePlaces}));
    EXPECT_TRUE(Logged(NewLogTexts(), Row.Log));
    EXPECT_EQ(Window.LabelHint.Visible(), Row.NextPrompt != nullptr);
    if (Row.NextPrompt) {
      EXPECT_EQ(Window.LabelHint.Caption(), Row.NextPrompt);
    }
  }
  // The new game's money and value already count the starting buildings.
  EXPECT_EQ(State.Money, 100000);
  EXPECT_EQ(State.CompanyValue, 200820);
  EXPECT_EQ(State.TotalByKind[mkDwellings], 0);
}

TEST_F(NewFarmTest, TheFifthBuildingHandsTheGameControlsOver) {
  // Starts on another tab, so the return to tab 0 after the last building can be seen.
  Window.TabControl1.SetTabIndex(3);
  PlaceStartingBuildings(4);
  EXPECT_EQ(ControlsOn(), "hint popup A2 A4 A5 A6 A7 A8");
  // The map's popup menu is attached only once the fifth building stands.
  EXPECT_EQ(Window.DXDraw1.PopupMenu(), nullptr);
  NewLogTexts();

  ApplyMapCommand(FarmTiles[4]);

  EXPECT_TRUE(Logged(NewLogTexts(), "Ukončeny počáteční stavby"));
  EXPECT_EQ(State.InitialBuildingsLeft, 0);
  EXPECT_EQ(ControlsOn(), FreeScreen);
  EXPECT_EQ(Window.DXDraw1.PopupMenu(), &Window.PopupMenu1);
  EXPECT_EQ(Window.TabControl1.TabIndex(), 0);

  // From now on command 0 is no tool.
  ApplyMapCommand(100);
  EXPECT_EQ(State.Buildings.Count(), 5);
  EXPECT_FALSE(Logged(NewLogTexts(), "Ukončeny počáteční stavby"));
}

TEST_F(NewFarmTest, NoStartingBuildingWhileTheSidePanelIsOn) {
  // As after a load that followed a new game left before its house stood.
  Window.TabControl1.SetEnabled(true);
  // Tile 85 would take a house, as the site table shows, so it is the enabled side panel that
  // stops this click, even though five buildings are still left to place.
  ApplyMapCommand(85);
  EXPECT_EQ(State.Buildings.Count(), 0);
  EXPECT_EQ(State.InitialBuildingsLeft, 5);
}

// ---- Gift buildings ----

class GiftTest : public NewFarmTest {
 protected:
  void SetUp() override {
    NewFarmTest::SetUp();
    PlaceStartingBuildings();
    NewLogTexts();
  }
  // The command goes into State first, because BeginFreeBuildingPlacement takes no argument and
  // the later click reads the gift from there.
  void Grant(uint8_t Command) {
    State.MapCommand = Command;
    BeginFreeBuildingPlacement();
  }
};

// One gift, the click that places it and the state expected afterwards. Built is compared as a
// whole, so its needs for electricity, water and staff and its free places all count.
struct TGiftCase {
  const char* Name;
  uint8_t Command;
  uint8_t Tile;
  std::function<void()> Arrange;
  TBuilding Built;
  int64_t ValueRise;
  int32_t FemalesAddedAtAge0;  // of the gift's animal kind
  int32_t FreeWorkUnitsAfter;
  int32_t ElectricitySupplyAfter, WaterSupplyAfter;
  uint8_t SparePoolsAfter;  // electricity and water alike
  const char* Log;
};

// A station on plot 1 with no needs of its own; Free is the capacity it can still give to others.
void AddStation(uint8_t Kind, uint8_t Tile, uint16_t Free) {
  State.Buildings.Append(TBuilding{Kind, 100, 0, 0, 0, Tile, 1, 0, Free});
}

// A command is the kind plus 29 for an empty gift or plus 53 for a stocked one, so 45 is kind 16
// and 57 is kind 4. Free places follow from the filling order: of 49 hens 30 go to the starting
// hen house and 19 to the gift, leaving 50 - 19 = 31. Without stations the supply grows by the
// gift's need, 5 to 6 for a small house and 5 to 15 for a large one, and the first building
// carries the same amount.
const TGiftCase GiftCases[] = {
    {"empty small cow barn",
     29,
     100,
     [] {},
     {bkCowBarn, 100, 1, 1, 1, 100, 1, 0, 5},
     50000,
     0,
     2,
     5,
     5,
     0,
     "Postavena prázdná budova zdarma"},
    {"empty large hen house",
     45,
     85,
     [] {},
     {bkLargeHenHouse, 100, 10, 10, 5, 85, 1, 0, 500},
     180000,
     0,
     2,
     5,
     5,
     0,
     "Postavena prázdná budova zdarma"},
    // The hens fill the buildings in list order: the starting hen house's 30 places first.
    {"stocked small hen house, nothing to supply it",
     57,
     100,
     [] {},
     {bkHenHouse, 100, 0, 0, 0, 100, 1, 0, 31},
     20000 + 49 * 40,
     49,
     1,
     6,
     6,
     1,
     "Postavena plná budova zdarma"},
    {"stocked large rabbit hutch, a worker hired for it",
     70,
     85,
     [] { State.FreeWorkUnits[ekWorker] = 5; },
     {bkLargeRabbitHutch, 100, 0, 0, 0, 85, 1, 0, 31},
     180000 + 499 * 500,
     499,
     0,
     15,
     15,
     10,
     "Postavena plná budova zdarma"},
    {"stocked small goose house, the stations supply it",
     56,
     100,
     [] {
       // Each station has 3 units free and the small goose house needs 1, so the supply stays at 5
       // and nothing is left over for the first building.
       AddStation(bkPowerStation, 120, 3);
       AddStation(bkWaterworks, 121, 3);
     },
     {bkGooseHouse, 100, 0, 0, 0, 100, 1, 0, 1},
     20000 + 39 * 150,
     39,
     1,
     5,
     5,
     0,
     "Postavena plná budova zdarma"},
};

// The remainder folds a large kind onto its small one, since both keep the same animals. Other
// kinds fall through to the cows, so a table row with another animal needs its own case here.
int32_t FemalesAtAge0(uint8_t BuildingKind) {
  switch (BuildingKind % LargeKindOffset) {
    case bkGooseHouse:
      return State.GooseFemales[0];
    case bkHenHouse:
      return State.HenFemales[0];
    case bkRabbitHutch:
      return State.RabbitFemales[0];
    default:
      return State.CowFemales[0];
  }
}

TEST_F(GiftTest, AGiftIsPlacedFreeOfCharge) {
  for (const TGiftCase& Case : GiftCases) {
    SCOPED_TRACE(Case.Name);
    SetUp();
    Case.Arrange();
    Grant(Case.Command);
    // Taken after Arrange and Grant, so the differences measure the click alone.
    const int64_t ValueBefore = State.CompanyValue;
    const int32_t FemalesBefore = FemalesAtAge0(Case.Built.Kind);

    ApplyMapCommand(Case.Tile);

    EXPECT_EQ(State.Buildings.Last(), Case.Built);
    EXPECT_EQ(State.MapCommand, mcNone);
    EXPECT_EQ(State.Money, 100000);
    EXPECT_EQ(State.TotalByKind[mkDwellings], 0);  // the price booked out and back
    EXPECT_EQ(State.CompanyValue, ValueBefore + Case.ValueRise);
    EXPECT_EQ(FemalesAtAge0(Case.Built.Kind) - FemalesBefore, Case.FemalesAddedAtAge0);
    EXPECT_EQ(State.FreeWorkUnits[ekWorker], Case.FreeWorkUnitsAfter);
    EXPECT_EQ(State.ElectricitySupply, Case.ElectricitySupplyAfter);
    EXPECT_EQ(State.WaterSupply, Case.WaterSupplyAfter);
    EXPECT_EQ(State.Buildings[0].ElectricityNeeded, Case.SparePoolsAfter);
    EXPECT_EQ(State.Buildings[0].WaterNeeded, Case.SparePoolsAfter);
    EXPECT_TRUE(Logged(NewLogTexts(), Case.Log));
    EXPECT_EQ(ControlsOn(), FreeScreen);
    EXPECT_TRUE(ScriptedHost.Boxes.empty());
  }
}

// A refusal opens the terrain box but keeps the command armed and the controls locked. The next
// click, on the grass beside the water, then places the same gift and frees the controls.
TEST_F(GiftTest, ARefusedTileKeepsTheGiftForTheNextClick) {
  for (const uint8_t Command : {29, 57}) {
    SCOPED_TRACE(int(Command));
    SetUp();
    State.TerrainMap[100] = WaterCode;
    Grant(Command);
    const std::string LockedScreen = ControlsOn();

    ApplyMapCommand(100);

    EXPECT_EQ(State.MapCommand, Command);
    EXPECT_EQ(State.Buildings.Count(), 5);
    EXPECT_EQ(State.Money, 100000);
    ASSERT_EQ(ScriptedHost.Boxes.size(), 1u);
    EXPECT_EQ(ScriptedHost.Boxes[0].Text, GrassRefusal);
    EXPECT_EQ(ScriptedHost.Boxes[0].Caption, "Terén");
    EXPECT_EQ(ControlsOn(), LockedScreen);

    ApplyMapCommand(101);
    EXPECT_EQ(State.Buildings.Count(), 6);
    EXPECT_EQ(State.MapCommand, mcNone);
    EXPECT_EQ(ControlsOn(), FreeScreen);
  }
}

TEST_F(GiftTest, ACancelledGiftIsLost) {
  Grant(57);
  CancelFreeBuildingPlacement();
  EXPECT_EQ(State.MapCommand, mcNone);
  EXPECT_EQ(ControlsOn(), FreeScreen);
  EXPECT_TRUE(Logged(NewLogTexts(), "Zrušena stavba budovy zdarma"));

  // Tile 100 is grass and would have taken the gift, so the unchanged count shows that the command
  // is really gone.
  ApplyMapCommand(100);
  EXPECT_EQ(State.Buildings.Count(), 5);
  EXPECT_EQ(State.Money, 100000);
}

// Every gift the events may arm, empty (29..52) or stocked (53..76), on a tile its kind may
// stand on: waterworks on water, the rest on grass, large ones on a 3 x 3 block, temples for a
// believer. A stocked gift
// is connected to what its kind can have; a dormitory has no staff to connect.
TEST_F(GiftTest, EveryGiftCommandPlacesItsBuilding) {
  for (const bool WithWindow : {true, false}) {
    for (uint8_t Command = mcFirstFreeEmpty; Command <= mcLastFreeStocked; ++Command) {
      const bool Stocked = Command >= mcFirstFreeStocked;
      // Takes the base off again: command 76 is kind 76 - 53 = 23, command 52 is kind 52 - 29 =
      // 23.
      const uint8_t Kind = Command - (Stocked ? mcFirstFreeStocked : mcFirstFreeEmpty);
      SCOPED_TRACE(testing::Message() << "command " << int(Command) << (WithWindow ? "" : ", no window"));
      SetUp();
      // Placement must also work with no main window, so the screen updates have to be skipped
      // while State and the log still change.
      if (!WithWindow) Form1 = nullptr;
      State.Religion = rlCatholic;  // temples only for a religion that has them
      State.FreeWorkUnits.Fill(50);  // free staff of every category for the connect
      const uint8_t Tile = IsLargeKind(Kind) ? 85 : 100;
      if (Kind % LargeKindOffset == bkWaterworks) {
        // The tile and its eight neighbours on a map 16 tiles wide. A small waterworks needs just
        // the middle one; the large one needs the whole block.
        for (int Offset : {-17, -16, -15, -1, 0, 1, 15, 16, 17}) State.TerrainMap[Tile + Offset] = WaterCode;
      }
      Grant(Command);

      ApplyMapCommand(Tile);

      EXPECT_EQ(State.MapCommand, mcNone);
      ASSERT_EQ(State.Buildings.Count(), 6);
      const TBuilding& Gift = State.Buildings.Last();
      EXPECT_EQ(Gift.Kind, Kind);
      EXPECT_EQ(Gift.Tile, Tile);
      EXPECT_EQ(State.Money, 100000);
      // Kept in a variable because reading the log also empties it, and a stocked gift searches it
      // twice.
      const std::vector<std::string> Log = NewLogTexts();
      EXPECT_TRUE(Logged(Log, Stocked ? "Postavena plná budova zdarma" : "Postavena prázdná budova zdarma"));
      if (Stocked) {
        EXPECT_TRUE(Logged(Log, "Vše připojeno"));
        EXPECT_EQ(Gift.ElectricityNeeded, 0);
        EXPECT_EQ(Gift.WaterNeeded, 0);
        EXPECT_EQ(Gift.StaffNeeded, 0);
      }
      EXPECT_TRUE(ScriptedHost.Boxes.empty());
      // Puts the window back before the next turn's SetUp.
      Form1 = &Window;
    }
  }
}

// The turn that granted a stocked gift may have used up the free staff before the click: the
// gift then stands with its staff unconnected instead of driving the free units below 0.
TEST_F(GiftTest, AStockedGiftTakesStaffOnlyWhileTheFreeStaffCoversIt) {
  // The staff is taken whole or not at all: with 4 units free, a large hen house that needs 5
  // takes none, so the need stays 5 and the 4 units stay free. With 5 it takes them and both
  // numbers become 0.
  struct TCase {
    uint8_t Command;
    int32_t FreeUnits;
    uint8_t StaffNeededAfter;
    int32_t FreeUnitsAfter;
  };
  // A large hen house needs 5 worker units, a small one 1.
  const TCase Cases[] = {{69, 4, 5, 4}, {69, 5, 0, 0}, {57, 0, 1, 0}, {57, 1, 0, 0}};
  for (const bool WithWindow : {true, false}) {
    for (const TCase& Case : Cases) {
      SCOPED_TRACE(testing::Message() << "command " << int(Case.Command) << ", free units " << Case.FreeUnits
                                      << (WithWindow ? "" : ", no window"));
      SetUp();
      if (!WithWindow) Form1 = nullptr;
      State.FreeWorkUnits[ekWorker] = Case.FreeUnits;
      Grant(Case.Command);

      ApplyMapCommand(IsLargeKind(Case.Command - mcFirstFreeStocked) ? 85 : 100);

      ASSERT_EQ(State.Buildings.Count(), 6);
      EXPECT_EQ(State.Buildings.Last().StaffNeeded, Case.StaffNeededAfter);
      EXPECT_EQ(State.FreeWorkUnits[ekWorker], Case.FreeUnitsAfter);
      // Electricity and water are connected even when the staff is not.
      EXPECT_EQ(State.Buildings.Last().ElectricityNeeded, 0);
      EXPECT_EQ(State.MapCommand, mcNone);
      Form1 = &Window;
    }
  }
}

// ---- Whether a gift can be granted ----

struct TGrantCase {
  // Full asks for a stocked gift. Hired tells that the check itself is expected to take on a
  // worker, which uses up one of FreeBeds.
  const char* Name;
  uint8_t Kind;
  bool Full;
  int32_t FreeWorkUnits;
  uint16_t FreeBeds;
  bool Granted;
  bool Hired;
};

// An empty barn needs no staff, so it is granted with nothing free. A stocked one needs 1 unit
// when small and 5 when large; if the free units fall short, a free bed lets a worker be hired,
// and without a bed the gift is refused. The power station and the temple are refused although
// units and beds are there.
const TGrantCase GrantCases[] = {
    {"empty small barn", bkCowBarn, false, 0, 0, true, false},
    {"empty large barn", bkLargePigBarn, false, 0, 0, true, false},
    {"stocked small barn, a worker unit free", bkGoatBarn, true, 1, 0, true, false},
    {"stocked small barn, no unit, no bed", bkGoatBarn, true, 0, 0, false, false},
    {"stocked small barn, no unit, a bed", bkGoatBarn, true, 0, 1, true, true},
    {"stocked large barn, four units, no bed", bkLargeHenHouse, true, 4, 0, false, false},
    {"stocked large barn, five units", bkLargeHenHouse, true, 5, 0, true, false},
    {"stocked large barn, four units, a bed", bkLargeHenHouse, true, 4, 2, true, true},
    {"empty power station", bkPowerStation, false, 5, 2, false, false},
    {"stocked temple", bkLargeTemple, true, 5, 2, false, false},
};

TEST_F(GiftTest, TheFirstPhaseTellsWhetherTheGiftCanBeGranted) {
  for (const TGrantCase& Case : GrantCases) {
    SCOPED_TRACE(Case.Name);
    SetUp();
    State.FreeWorkUnits[ekWorker] = Case.FreeWorkUnits;
    State.Buildings[DormitoryIndex].FreePlaces = Case.FreeBeds;
    NewLogTexts();

    // This is more than a question: when staff is short it hires a worker at once, before the
    // building is placed.
    EXPECT_EQ(BuildFreeBuilding(Case.Kind, Case.Full, fpCanGrant), Case.Granted);

    const int Hired = Case.Hired ? 1 : 0;
    EXPECT_EQ(State.EmployeeCount[ekWorker], 1 + Hired);
    // A hired worker brings 5 units, so 4 free units become 9. They are not used up yet; that
    // happens when the gift is placed.
    EXPECT_EQ(State.FreeWorkUnits[ekWorker], Case.FreeWorkUnits + 5 * Hired);
    EXPECT_EQ(State.Buildings[DormitoryIndex].FreePlaces, Case.FreeBeds - Hired);
    EXPECT_EQ(State.Money, 100000 - 2000 * Hired);  // the wage the worker asks
    EXPECT_EQ(State.TotalByKind[mkEmployees], -2000 * Hired);
    EXPECT_EQ(NewLogTexts().front(),
              "Stavba nové budovy zdarma (1.fáze) - typ: " + std::to_string(Case.Kind) +
                  (Case.Full ? " plná: ano" : " plná: ne"));
    // The first phase places nothing, so just the five starting buildings stand.
    EXPECT_EQ(State.Buildings.Count(), 5);
  }
}

TEST_F(GiftTest, OtherPhasesAndTheSecondPhaseOfAnEmptyGiftChangeNothing) {
  // This hen house has open needs and 50 free places, so a second phase that ran by mistake would
  // visibly connect or stock it.
  State.Buildings.Append(TBuilding{bkHenHouse, 100, 1, 1, 1, 100, 1, 0, 50});
  // Taken after the hen house is added and before the calls, so it holds the state they must leave
  // alone.
  TGameState Before = State;
  // The number is written as uint8_t{3} because the entries of the list must have one common pair
  // type.
  for (const auto& [Full, Phase] :
       {std::pair{false, fpCompletePlaced}, std::pair{true, uint8_t{3}}}) {
    EXPECT_FALSE(BuildFreeBuilding(bkHenHouse, Full, Phase));
    EXPECT_EQ(State.Buildings.Last(), Before.Buildings.Last());
    EXPECT_EQ(State.HenFemales, Before.HenFemales);
    EXPECT_EQ(State.Money, Before.Money);
  }
}

}  // namespace
