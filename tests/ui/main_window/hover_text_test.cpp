// The hover text: building names and needs, the house and the cottage, terrain names, and which
// building a tile belongs to.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <ostream>

#include "main_window_fixture.h"
#include "state/game_state.h"
#include "state/internal_error.h"
#include "ui/main_window/building_text.h"
#include "state/buildings/staff_category.h"
#include "support/printed_name.h"

namespace {

// A building, the inspection flag it is shown under, and the whole hint expected. The hint also
// serves as the case's printed form.
struct THintCase {
  TBuilding Building;
  uint8_t InspectionDone;
  const char* Text;
};

void PrintTo(const THintCase& Case, std::ostream* Out) { *Out << Case.Text; }

// Kind, stability, electricity, water, staff, tile, plot, reserved, free places.
const THintCase HintCases[] = {
    {{0, 90, 0, 0, 0, 5, 1, 0, 12}, 0, "Kravín: Volné: 12"},
    {{0, 90, 0, 0, 3, 5, 1, 0, 0}, 0, "Kravín: Volné: 0; potřebuje ještě: Dělník:0,6"},
    {{12, 90, 0, 0, 10, 5, 1, 0, 0}, 0, "Kravín: Volné: 0; potřebuje ještě: Dělník:2"},
    {{1, 90, 0, 0, 1, 5, 1, 0, 0}, 0, "Kozín: Volné: 0; potřebuje ještě: Dělník:0,2"},
    {{6, 90, 0, 0, 1, 5, 1, 0, 0}, 0, "Elektrárna: Volné: 0; potřebuje ještě: Do elektrárny:0,5"},
    {{19, 90, 0, 0, 5, 5, 1, 0, 0}, 0, "Vodárna: Volné: 0; potřebuje ještě: Do vodárny:3"},
    {{20, 90, 0, 0, 5, 5, 1, 0, 0}, 0, "Veterina: Volné: 0; potřebuje ještě: Veterinář:5"},
    {{17, 90, 0, 0, 50, 5, 1, 0, 0}, 0, "Králíkarna: Volné: 0; potřebuje ještě: Dělník:1E1"},
    {{21, 90, 20, 20, 0, 5, 1, 0, 40}, 0, "Ubytovna: Volné: 40; potřebuje ještě: Elektřina: 20 Voda:20"},
    {{11, 80, 1, 0, 1, 5, 1, 0, 0}, 1, "Chrám: Volné: 0; potřebuje ještě: Elektřina: 1 Dělník:0,2 Stabililita:80"},
    {{3, 55, 0, 0, 0, 5, 1, 0, 4}, 1, "Husín: Volné: 4 Stabililita:55"},
    {{22, 0, 0, 7, 0, 5, 1, 0, 65535}, 1, "Sklad: Volné: 65535; potřebuje ještě: Voda:7 Stabililita:0"},
};

class BuildingHintTest : public MainWindowTest, public testing::WithParamInterface<THintCase> {};

// The "potřebuje ještě" part appears when electricity, water or staff is lacking. Low stability
// alone does not bring it: the goose house with 55 gets its stability right after the free places.
TEST_P(BuildingHintTest, NamesTheBuildingAndWhatItStillNeeds) {
  // Stability is written just when this flag is set, which is why the rows with 0 and a stability
  // of 90 do not mention it.
  State.InspectionDone = GetParam().InspectionDone;
  // The missing staff is divided by a figure for its category and rounded to one significant
  // digit: 5 for workers, 2 for the power plant and waterworks, 1 for vets. So 3 workers' units
  // give 0,6, waterworks with 5 give 2,5 and show 3, and 50 gives 10, written 1E1.
  EXPECT_EQ(FormatBuildingHint(GetParam().Building), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Buildings, BuildingHintTest, testing::ValuesIn(HintCases), TPrintedName());

TEST(BuildingTextTest, AKindThatEmploysNobodyButLacksStaffIsAnInternalError) {
  // Kinds 9 and 21 are the small and large dormitory, whose staff category is 0, so there is no
  // staff name to put in the hint.
  for (const uint8_t Kind : {9, 21}) {
    SCOPED_TRACE(int{Kind});
    try {
      FormatBuildingHint(TBuilding{Kind, 90, 0, 0, 1, 5, 1, 0, 0});
      // Reached when nothing was thrown; without it the test would pass silently in that case.
      ADD_FAILURE() << "no error";
    } catch (const EInternalError& E) {
      EXPECT_STREQ(E.what(), "Chyba W0! Kontaktujte autora!");
    }
  }
}

TEST(BuildingTextTest, SmallAndLargeKindsShareTheirShortNameAndOtherKindsKeepTheName) {
  const std::vector<std::string> Names{"Kravín",     "Kozín",   "Chlív",    "Husín",    "Kurník", "Králíkarna",
                                       "Elektrárna", "Vodárna", "Veterina", "Ubytovna", "Sklad",  "Chrám"};
  // Kind and kind + 12 are the small and large form of one building: 5 and 17 both give
  // "Králíkarna".
  for (int Kind = 0; Kind < 24; ++Kind) {
    std::string Name = "dříve";
    GetShortBuildingName(static_cast<uint8_t>(Kind), Name);
    EXPECT_EQ(Name, Names[Kind % 12]) << Kind;
  }
  // From 24 up the passed string is left untouched, so a caller has to put a usable value in it
  // beforehand. The house (25) and the cottage (24) get their hover names elsewhere.
  for (const uint8_t Kind : {24, 25, 200}) {
    std::string Name = "dříve";
    GetShortBuildingName(Kind, Name);
    EXPECT_EQ(Name, "dříve") << int{Kind};
  }
}

TEST(BuildingTextTest, StaffCategoryOfEveryKind) {
  // Indexed by kind: 1 is a worker, 2 the power plant's staff, 3 the waterworks', 4 a vet, and 0
  // nobody. The pattern of the first twelve repeats for the large kinds 12 to 23; the house, the
  // cottage and kind 26 employ nobody.
  const std::vector<int> Expected{1, 1, 1, 1, 1, 1, 2, 3, 4, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 0, 1, 1, 0, 0, 0};
  for (int Kind = 0; Kind < static_cast<int>(Expected.size()); ++Kind)
    EXPECT_EQ(GetStaffCategory(static_cast<uint8_t>(Kind)), Expected[Kind]) << Kind;
  EXPECT_EQ(GetStaffCategory(255), 0);
}

// A plot of 16 by 12 tiles, numbered from 1 along the rows, with buildings whose blocks overlap or
// belong to another plot.
class HoverTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    EnterGameScreen();
    State.CurrentPlot = 1;
    // One code for each terrain name, with 20 and 33 both shore; 34 and 35 lie past the last known
    // code and give "Chyba!!!".
    const uint8_t Codes[] = {0, 5, 9, 14, 18, 20, 33, 34, 35};
    for (int Column = 0; Column < 9; ++Column) State.TerrainMap[177 + Column] = Codes[Column];  // bottom row
    // Kind, stability, electricity, water, staff, tile, plot, reserved, free places.
    State.Buildings.Append({25, 70, 3, 4, 0, 18, 1, 0, 0});    // house over tiles 1..3, 17..19, 33..35
    // Order matters here: the house was appended first, and the search stops at the earlier
    // record, so tile 19 names the house and not this cowshed.
    State.Buildings.Append({0, 60, 0, 0, 0, 19, 1, 0, 2});     // under the house's block: the house wins
    State.Buildings.Append({14, 60, 0, 0, 0, 40, 1, 0, 30});   // large pig barn over 23..25, 39..41, 55..57
    State.Buildings.Append({24, 0, 0, 0, 0, 100, 1, 0, 0});    // the cottage
    // Its tile is free ground on plot 1, so it must not show while that plot is the current one.
    State.Buildings.Append({5, 60, 0, 0, 0, 101, 2, 0, 9});    // another plot's building
  }
  // Mouse at the centre of a tile, then one hover update.
  std::string HoverOver(int Tile) {
    // Tiles are 32 pixels wide and high. Tile 18 is column 1, row 1, so the mouse goes to 48, 48.
    Form->DXDraw1.UserMouseMove((Tile - 1) % 16 * 32 + 16, (Tile - 1) / 16 * 32 + 16);
    Form->UpdateHoverText();
    EXPECT_TRUE(Form->StatusBar1.SimplePanel());
    return Form->StatusBar1.SimpleText();
  }
};

TEST_F(HoverTest, TheBlockOfALargeBuildingOrTheHouseNamesItAndTheEarlierRecordWins) {
  // The house stands on tile 18 and covers the 3 by 3 block around it: one tile to each side and
  // one row of 16 up and down.
  for (const int Tile : {1, 2, 3, 17, 18, 19, 33, 34, 35})
    EXPECT_EQ(HoverOver(Tile), "Tvůj dům: Volná elektřina: 3 Volná voda: 4") << Tile;
  for (const int Tile : {23, 24, 25, 39, 40, 41, 55, 56, 57})
    EXPECT_EQ(HoverOver(Tile), "Chlív: Volné: 30") << Tile;
  EXPECT_EQ(HoverOver(100), "Baba Jaga");
  // Tile 4 is the first one to the right of the house's block.
  EXPECT_EQ(HoverOver(4), "Tráva");
  EXPECT_EQ(HoverOver(101), "Tráva") << "the other plot's building is not here";
}

TEST_F(HoverTest, TheHouseShowsItsStabilityOnceInspected) {
  State.InspectionDone = 1;
  EXPECT_EQ(HoverOver(18), "Tvůj dům: Volná elektřina: 3 Volná voda: 4 Stabililita:70");
  EXPECT_EQ(HoverOver(40), "Chlív: Volné: 30 Stabililita:60");
}

TEST_F(HoverTest, FreeGroundNamesItsTerrain) {
  const std::vector<std::string> Names{"Tráva", "Voda", "Jezírko", "Spáleniště", "Skála",
                                       "Břeh",  "Břeh", "Chyba!!!", "Chyba!!!"};
  for (int Column = 0; Column < 9; ++Column) EXPECT_EQ(HoverOver(177 + Column), Names[Column]) << Column;
}

TEST_F(HoverTest, OffTheMapViewTheStatusBarShowsItsPanelsAgain) {
  HoverOver(1);
  // The view measures 512 by 384 pixels (16 and 12 tiles of 32), so each point lies just outside
  // one edge.
  for (const auto& [X, Y] : std::vector<std::pair<int, int>>{{-1, 10}, {512, 10}, {10, -1}, {10, 384}}) {
    // Set again in each round, so that a false result comes from this update and not from the
    // round before.
    Form->StatusBar1.SetSimplePanel(true);
    Form->DXDraw1.UserMouseMove(X, Y);
    Form->UpdateHoverText();
    EXPECT_FALSE(Form->StatusBar1.SimplePanel()) << X << "," << Y;
  }
  Form->StatusBar1.SetSimplePanel(true);
  Form->DXDraw1.UserMouseLeave();
  Form->UpdateHoverText();
  EXPECT_FALSE(Form->StatusBar1.SimplePanel());
  EXPECT_EQ(HoverOver(192), "Tráva") << "the last pixel is still on the map";
}

TEST_F(HoverTest, TheFrameTimerUpdatesTheHoverTextEveryTwoHundredMilliseconds) {
  Form->DXDraw1.UserMouseMove(40, 40);  // tile 18
  // One millisecond short of the interval nothing may change. UpdateHoverText is not called by the
  // test, so the text after the next tick can come from the timer alone.
  Tick(199);
  EXPECT_FALSE(Form->StatusBar1.SimplePanel());
  Tick(1);
  EXPECT_TRUE(Form->StatusBar1.SimplePanel());
  EXPECT_EQ(Form->StatusBar1.SimpleText(), "Tvůj dům: Volná elektřina: 3 Volná voda: 4");
}

TEST_F(HoverTest, AnImpossibleBuildingLosesThatTicksTextOnly) {
  State.Buildings.Append({9, 60, 0, 0, 1, 150, 1, 0, 0});  // a dormitory lacking staff
  // The tile's top left corner, 160, 288, which belongs to the tile as much as its centre does.
  Form->DXDraw1.UserMouseMove((150 - 1) % 16 * 32, (150 - 1) / 16 * 32);
  // The error passes out of the update to the caller, and no half-built hint is left in the status
  // bar.
  EXPECT_THROW(Form->UpdateHoverText(), EInternalError);
  EXPECT_EQ(Form->StatusBar1.SimpleText(), "");
}

}  // namespace
