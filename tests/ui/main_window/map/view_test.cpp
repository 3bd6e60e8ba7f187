// The map view: terrain tiles, buildings by kind, temples by religion and the house by living
// standard, and when buildings are drawn at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <ostream>

#include "main_window_fixture.h"
#include "state/game_state.h"
#include "ui/screen.h"
#include "support/printed_name.h"

namespace {

using Lines = std::vector<std::string>;

// Redraws the map onto a recording surface and compares the calls, in order, with lines built by
// At. Set-up gives the terrain a repeating pattern, fixes plot, prices and religion, and enters
// the game screen. Tests put buildings straight into the shared state, and BuildingSprites then
// redraws and leaves out the ground tiles. The parameter groups change religion, money, visible
// controls or plot count, and the last one goes through RefreshScreen instead of a bare redraw.
std::string At(const std::string& Sheet, int Pattern, int X, int Y) {
  return "sprite " + Sheet + " " + std::to_string(Pattern) + " at " + std::to_string(X) + "," + std::to_string(Y);
}

class MapViewTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Tiles count from 1 and codes from 0: tile 36 gets 35, tile 37 gets 0 again and tile 192 gets
    // 11. As neighbours differ, a swapped row and column would show.
    for (int Tile = 1; Tile <= 192; ++Tile) State.TerrainMap[Tile] = static_cast<uint8_t>((Tile - 1) % 36);
    State.CurrentPlot = 1;
    State.PriceIndex = 100;
    State.Religion = 1;
    EnterGameScreen();
  }
  // Nothing is checked here, so a test can also add a kind that does not exist or a building of
  // another plot.
  void Add(uint8_t Kind, uint8_t Tile, uint8_t Plot = 1) {
    State.Buildings.Append(TBuilding{Kind, 100, 0, 0, 0, Tile, Plot, 0, 0});
  }
  // The building sprites of one redraw, in drawing order.
  Lines BuildingSprites() {
    // Without this, sprites from entering the screen or from an earlier pass would be counted too.
    Draw.Clear();
    Form->ReDraw();
    Lines Sprites;
    for (const std::string& Call : NewDrawCalls())
      if (Call.rfind("sprite ", 0) == 0 && Call.rfind("sprite Teren ", 0) != 0) Sprites.push_back(Call);
    return Sprites;
  }
};

TEST_F(MapViewTest, DrawsBlackThenEveryTileThenTheBuildingsOfThePlotInListOrderThenFlips) {
  Add(25, 18);     // the house, centred on row 1, column 1
  Add(0, 1);       // a small cow barn on tile 1, over the house's corner
  Add(10, 16);     // small warehouse, top right
  Add(14, 40);     // large pig barn, row 2, column 7
  Add(22, 60);     // large warehouse, row 3, column 11
  Add(11, 100);    // small temple, row 6, column 3
  Add(23, 150);    // large temple, row 9, column 5
  Add(24, 192);    // the cottage, bottom right
  Add(14, 90, 2);  // another plot's building is not drawn
  Add(26, 120);    // no such kind: nothing
  Form->ReDraw();
  const Lines Calls = NewDrawCalls();
  // One fill, 192 tiles, eight buildings and one flip make 202 calls. Ten buildings were added,
  // but the one on plot 2 and the one of kind 26 drop out.
  ASSERT_EQ(Calls.size(), 1u + 192u + 8u + 1u);
  EXPECT_EQ(Calls.front(), "fill 0");
  for (int Row = 0; Row < 12; ++Row)
    for (int Column = 0; Column < 16; ++Column)
      ASSERT_EQ(Calls[1 + Row * 16 + Column], At("Teren", (Row * 16 + Column) % 36, Column * 32, Row * 32));
  // Skips the fill and the 192 tiles in front and the flip at the end.
  const Lines Buildings(Calls.begin() + 193, Calls.end() - 1);
  // A small building is drawn at its own tile, a large one or the house one tile up and left of
  // it. Kind 14 on tile 40, row 2 and column 7, therefore starts at 192,32. The large sheet counts
  // from kind 12, so kind 14 is pattern 2 there.
  EXPECT_EQ(Buildings, (Lines{At("Dum", 0, 0, 0), At("MBudovy", 0, 0, 0), At("MBudovy", 10, 480, 0),
                              At("VBudovy", 2, 192, 32), At("VBudovy", 10, 320, 64), At("MBudovy", 11, 96, 192),
                              At("VBudovy", 11, 128, 256), At("OBudovy", 0, 480, 352)}));
  EXPECT_EQ(Calls.back(), "flip");
  EXPECT_EQ(NewLogTexts().back(), "Překleslen pozemek");
}

TEST_F(MapViewTest, TheHousesSheetLeavesWhiteTransparent) {
  Add(25, 18);
  Add(12, 40);
  Form->ReDraw();
  std::vector<TSpriteDraw> Sprites;
  // Reads the recorded structures rather than the text lines, which do not carry size or
  // transparency.
  for (const TDrawCall& Call : Draw.Calls)
    if (Call.Kind == TDrawCall::Sprite && Call.SpriteDraw.Sheet != "Teren") Sprites.push_back(Call.SpriteDraw);
  ASSERT_EQ(Sprites.size(), 2u);
  EXPECT_TRUE(Sprites[0].Transparent);
  EXPECT_EQ(Sprites[0].TransparentColor, clWhite);
  // Three tiles of 32 pixels.
  EXPECT_EQ(Sprites[0].Width, 96);
  EXPECT_FALSE(Sprites[1].Transparent);
  EXPECT_EQ(Sprites[1].Height, 96);
}

class TempleTest : public MapViewTest, public testing::WithParamInterface<int> {};

TEST_P(TempleTest, TemplesShowTheirReligion) {
  State.Religion = static_cast<uint8_t>(GetParam());
  Add(11, 1);
  Add(23, 18);
  // Both sheets keep the temples at 10 plus the religion: religion 4 gives pattern 14.
  EXPECT_EQ(BuildingSprites(), (Lines{At("MBudovy", 10 + GetParam(), 0, 0), At("VBudovy", 10 + GetParam(), 0, 0)}));
}

// The end of the range is excluded, so the religions run from 1 to 7.
INSTANTIATE_TEST_SUITE_P(Religions, TempleTest, testing::Range(1, 8), [](const auto& Info) { return "religion_" + std::to_string(Info.param); });

// A saved position's preview reads no religion: its temples stay out of the picture instead of
// showing as warehouses.
TEST_F(MapViewTest, TemplesWithoutAReligionAreNotDrawn) {
  // The values just outside 1 to 7. Religion 0 would give pattern 10, which is the warehouse.
  for (const uint8_t Religion : {0, 8}) {
    State.Religion = Religion;
    // A fresh list for each pass, or the second would also draw the first one's warehouse.
    State.Buildings.Release();
    State.Buildings.Create();
    Add(11, 1);
    Add(23, 18);
    // The warehouse shows that buildings are drawn at all, so the temples are missing for their
    // religion alone.
    Add(10, 5);
    EXPECT_EQ(BuildingSprites(), Lines{At("MBudovy", 10, 128, 0)}) << int{Religion};
  }
}

struct TStandardCase {
  int64_t Money;
  int Pattern;
};

void PrintTo(const TStandardCase& Case, std::ostream* Out) {
  *Out << "money " << Case.Money << " pattern " << Case.Pattern;
}

class HouseTest : public MapViewTest, public testing::WithParamInterface<TStandardCase> {};

TEST_P(HouseTest, TheHouseGrowsWithTheLivingStandard) {
  State.Money = GetParam().Money;
  // Tile 35 is row 2, column 2; one tile up and left of it is 32,32.
  Add(25, 35);
  EXPECT_EQ(BuildingSprites(), Lines{At("Dum", GetParam().Pattern, 32, 32)});
}

// The last amount, 1099511627776, does not fit in 32 bits. The 1 must be 64 bits wide before the
// shift, as shifting a 32-bit int by 40 is undefined.
INSTANTIATE_TEST_SUITE_P(Standards, HouseTest,
                         testing::Values(TStandardCase{0, 0}, TStandardCase{300000, 3}, TStandardCase{60000000, 8},
                                         TStandardCase{int64_t{1} << 40, 10}), TPrintedName());

struct TWhenBuildings {
  bool GameScreen;
  bool MenuList;
  uint8_t PreviewIsSavedGame;
  bool Drawn;
};

void PrintTo(const TWhenBuildings& Case, std::ostream* Out) {
  *Out << (Case.GameScreen ? "game screen" : Case.MenuList ? "menu list" : "menu") << (Case.PreviewIsSavedGame ? " saved game" : " new map");
}

class WhenBuildingsTest : public MapViewTest, public testing::WithParamInterface<TWhenBuildings> {};

TEST_P(WhenBuildingsTest, BuildingsShowInTheGameAndInTheSavedPositionPreviewOnly) {
  const TWhenBuildings& Case = GetParam();
  Form->TabControl1.SetVisible(Case.GameScreen);
  Form->ListBox2.SetVisible(Case.MenuList);
  State.PreviewIsSavedGame = Case.PreviewIsSavedGame;
  Add(3, 7);
  EXPECT_EQ(BuildingSprites().size(), Case.Drawn ? 1u : 0u);
}

// The game screen draws buildings even with the flag at 0. In the menu both the visible list and
// the flag are needed: either one alone draws none.
INSTANTIATE_TEST_SUITE_P(Screens, WhenBuildingsTest,
                         testing::Values(TWhenBuildings{true, false, 0, true}, TWhenBuildings{false, true, 1, true},
                                         TWhenBuildings{false, true, 0, false},
                                         TWhenBuildings{false, false, 1, false}), TPrintedName());

TEST_F(MapViewTest, AnEmptyListDrawsTheTerrainOnly) {
  // After this there is no list at all, which is not the same as a list with no entries, and the
  // redraw has to cope with it.
  State.Buildings.Release();
  EXPECT_EQ(BuildingSprites(), Lines{});
}

struct TRefreshCase {
  uint8_t PlotCount;
  bool A2Enabled;
};

// A uint8_t would be printed as a character, hence the int.
void PrintTo(const TRefreshCase& Case, std::ostream* Out) { *Out << int(Case.PlotCount) << " plots"; }

class RefreshTest : public MapViewTest, public testing::WithParamInterface<TRefreshCase> {};

TEST_P(RefreshTest, BringsThePanelsTheMapTheNextPlotActionAndTheSidePanelUpToDate) {
  int SidePanelRebuilt = 0;
  // A counter stands in as the handler, so the test sees how often the refresh asks for the side
  // panel and with which sender.
  Form->TabControl1.OnChange = [&](TObject* Sender) {
    EXPECT_EQ(Sender, &Form->TabControl1);
    ++SidePanelRebuilt;
  };
  // Negative and too large for 32 bits, so a narrowed or wrongly signed value would show in the
  // panel.
  State.Money = -1234567890123;
  State.CompanyValue = 200820;
  State.Food = 500;
  State.CurrentPlot = 1;
  State.PlotCount = GetParam().PlotCount;
  RefreshScreen();
  const TStatusBar& Bar = Form->StatusBar1;
  EXPECT_EQ(Bar.Panels(2).Text(), "-1234567890123");
  EXPECT_EQ(Bar.Panels(3).Text(), "200820");
  EXPECT_EQ(Bar.Panels(4).Text(), "0");
  EXPECT_EQ(Bar.Panels(5).Text(), "1/" + std::to_string(GetParam().PlotCount));
  EXPECT_EQ(Bar.Panels(6).Text(), "500");
  EXPECT_EQ(Form->A2.Enabled(), GetParam().A2Enabled);
  EXPECT_EQ(SidePanelRebuilt, 1);
  const Lines Log = NewLogTexts();
  // Guards the index below: with fewer than two lines the unsigned subtraction would wrap around.
  ASSERT_GE(Log.size(), 2u);
  EXPECT_EQ(Log[Log.size() - 2], "Překleslen pozemek");
  EXPECT_EQ(Log.back(), "Aktualizovány údaje na obrazovce");
  EXPECT_EQ(NewDrawCalls().back(), "flip");
}

// Two plots is the smallest number for which there is a next plot to go to.
INSTANTIATE_TEST_SUITE_P(Plots, RefreshTest,
                         testing::Values(TRefreshCase{1, false}, TRefreshCase{2, true}, TRefreshCase{9, true}), TPrintedName());

}  // namespace
