// The main menu: the lists of map templates and saved positions, their previews and refusals,
// help and quitting from the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "state/game_state.h"
#include "support/printed_name.h"

namespace {

using Lines = std::vector<std::string>;

// Clicks through the main menu on a window whose host, media and drawing are recorded, then
// compares log lines, message boxes and draw calls. Set-up starts stage 5, lets one timer tick
// open the menu and drops what that recorded. The tests first write templates or position folders,
// then click the button that lists them, because the click fills the list. Choose picks an item by
// its text, and that selection runs the preview or the refusal.
std::string Bytes(const void* Data, size_t Size) { return std::string(static_cast<const char*>(Data), Size); }

// A map is 192 bytes, one terrain code for each tile of 12 rows by 16 columns. With one code
// throughout, TerrainMap[1] and TerrainMap[192] must hold the same number.
std::string MapBytes(uint8_t Code) { return std::string(192, static_cast<char>(Code)); }

// Joins the raw memory of the values with no count and no separator, so the length is the number
// of values times sizeof T. It suits only types that can be copied byte by byte.
template <class T>
std::string Records(const std::vector<T>& Values) {
  std::string Out;
  for (const T& Value : Values) Out += Bytes(&Value, sizeof Value);
  return Out;
}

class MainMenuTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // The menu paints this picture, so it must exist before the tick below.
    WriteFile("Animace/Logo2.jpg");
    State.ScreenStage = 5;
    Tick(1);
    // The result is dropped on purpose: reading the log marks its lines as seen, and the next read
    // gives only what the test itself caused.
    NewLogTexts();
    Draw.Clear();
  }
  // The assertion leaves only this helper, not the calling test, which runs on with nothing
  // selected.
  void Choose(const std::string& Item) {
    const int Index = Form->ListBox2.Items().IndexOf(Item);
    ASSERT_GE(Index, 0) << Item;
    Form->ListBox2.UserSelect(Index);
  }
  // A saved position with its house on plot 1, a barn on plot 2, and the given files of the three
  // the preview reads.
  void WriteSavedPosition(const std::string& Name, const Lines& Files) {
    // The sixth and seventh values are tile and plot: kind 25 stands on tile 18 of plot 1, kind 0
    // on tile 5 of plot 2.
    const std::vector<TBuilding> Buildings{{25, 100, 2, 3, 0, 18, 1, 0, 0}, {0, 100, 0, 0, 0, 5, 2, 0, 10}};
    std::vector<int64_t> Money(29, 0);
    Money[0] = 777;
    // The preview test looks for the second value, 7, in State.Year.
    const std::vector<int32_t> Other2{2500000, 7, 480, 130, 5, 5};
    for (const std::string& File : Files) {
      const std::string Path = "Save/" + Name + "/" + File;
      if (File == "buildings.sav") WriteFile(Path, Records(Buildings));
      if (File == "money.sav") WriteFile(Path, Records(Money));
      if (File == "other2.sav") WriteFile(Path, Records(Other2));
    }
    // Written whatever Files holds, so a refusal comes from one of the three listed files and not
    // from a missing map.
    WriteFile("Save/" + Name + "/mapa1.sav", MapBytes(16));
  }
  std::vector<std::string> SpritesDrawn() {
    Lines Sprites;
    for (const std::string& Call : NewDrawCalls())
      if (Call.rfind("sprite ", 0) == 0 && Call.rfind("sprite Teren ", 0) != 0) Sprites.push_back(Call);
    return Sprites;
  }
};

TEST_F(MainMenuTest, NewGameListsTheMapTemplatesWithoutTheirExtension) {
  WriteFile("Mapy/Ostrov.map", MapBytes(0));
  WriteFile("Mapy/hory.MAP", MapBytes(16));
  WriteFile("Mapy/.map", MapBytes(0));
  WriteFile("Mapy/poznamky.txt");
  Form->BitBtn1.Click();
  EXPECT_TRUE(Form->ListBox2.Visible());
  EXPECT_EQ(State.PreviewIsSavedGame, 0);
  // The file named just ".map" leaves an empty item. Letter case counts neither in the extension
  // nor in the order: by bytes "Ostrov" would come before "hory".
  EXPECT_EQ(Form->ListBox2.Items().All(), (Lines{"", "hory", "Ostrov"}));
  EXPECT_EQ(NewLogTexts(), Lines{"Vyhledány mapy pro novou hru"});
}

TEST_F(MainMenuTest, NoTemplatesGiveAnEmptyListAndNoLogLine) {
  Form->BitBtn1.Click();
  EXPECT_TRUE(Form->ListBox2.Visible());
  EXPECT_EQ(Form->ListBox2.Items().Count(), 0);
  EXPECT_EQ(NewLogTexts(), Lines{});
}

TEST_F(MainMenuTest, OldGameListsTheSavedPositionsButNeverTheWorkingFolder) {
  Folder.MakeFolders("Save/Workdir");
  Folder.MakeFolders("Save/Statek");
  Folder.MakeFolders("Save/druhy");
  // The first button sets the preview flag to 0, so the 1 checked below comes from the second.
  Form->BitBtn1.Click();
  Form->BitBtn2.Click();
  EXPECT_EQ(State.PreviewIsSavedGame, 1);
  EXPECT_EQ(Form->ListBox2.Items().All(), (Lines{"druhy", "Statek"}));
  EXPECT_EQ(NewLogTexts().back(), "Vyhledány uložené pozice pro starou hru");
}

TEST_F(MainMenuTest, ChoosingATemplateShowsItsTerrainOnly) {
  WriteFile("Mapy/Ostrov.map", MapBytes(4));
  Form->BitBtn1.Click();
  // A building has to exist here, or the empty sprite list at the end would prove nothing about
  // templates.
  State.Buildings.Create();
  State.Buildings.Append({3, 100, 0, 0, 0, 5, 0, 0, 0});
  NewLogTexts();
  Choose("Ostrov");
  EXPECT_EQ(State.TerrainMap[1], 4);
  EXPECT_EQ(State.TerrainMap[192], 4);
  const Lines Log = NewLogTexts();
  EXPECT_EQ(Log.front(), "Nahrána ukázka mapy/uložené pozice");
  EXPECT_EQ(Log.back(), "Nahrána mapa ze soboru Mapy\\Ostrov.map");
  EXPECT_EQ(SpritesDrawn(), Lines{});
}

TEST_F(MainMenuTest, AnEmptyItemIsRefused) {
  WriteFile("Mapy/.map", MapBytes(0));
  Form->BitBtn1.Click();
  NewLogTexts();
  Choose("");
  ASSERT_EQ(Host.Boxes.size(), 1u);
  EXPECT_EQ(Host.Boxes[0].Text, "Tato pozice je prázdná. Zvolte jinou.");
  EXPECT_EQ(Host.Boxes[0].Caption, "Chyba!");
  EXPECT_EQ(Host.Boxes[0].Flags, 16);
  EXPECT_EQ(NewLogTexts(), (Lines{"Nahrána ukázka mapy/uložené pozice", "Pozice je prázdná"}));
  // The refusal also takes the selection back; -1 means no item.
  EXPECT_EQ(Form->ListBox2.ItemIndex(), -1);
}

TEST_F(MainMenuTest, ASavedPositionPreviewDrawsPlotOneWithItsBuildings) {
  WriteSavedPosition("Statek", {"buildings.sav", "money.sav", "other2.sav"});
  Form->BitBtn2.Click();
  NewLogTexts();
  Choose("Statek");
  EXPECT_TRUE(Host.Boxes.empty());
  EXPECT_EQ(State.TerrainMap[1], 16);
  // Tile 18 is row 1, column 1. The house covers three tiles each way around it, so its picture
  // starts one tile up and left, at 0,0.
  EXPECT_EQ(SpritesDrawn(), Lines{"sprite Dum 0 at 0,0"}) << "plot 2's barn stays hidden";
  EXPECT_EQ(State.Money, 777);
  EXPECT_EQ(State.Year, 7);
  // Money and year stay loaded after the preview, but the plot returns to 0 and the building list
  // is released.
  EXPECT_EQ(State.CurrentPlot, 0);
  EXPECT_FALSE(State.Buildings.Exists());
  const Lines Log = NewLogTexts();
  EXPECT_NE(std::find(Log.begin(), Log.end(), "Nahrány budovy ze souboru Save\\Statek\\buildings.sav"), Log.end());
  EXPECT_EQ(Log.back(), "Nahrána mapa ze soboru Save\\Statek\\mapa1.sav");
}

class IncompletePositionTest : public MainMenuTest, public testing::WithParamInterface<const char*> {};

TEST_P(IncompletePositionTest, IsRefusedAndNothingIsDrawn) {
  Lines Files{"buildings.sav", "money.sav", "other2.sav"};
  // Takes out the one file named by the parameter; the other two are still written.
  std::erase(Files, std::string(GetParam()));
  WriteSavedPosition("Neuplna", Files);
  Form->BitBtn2.Click();
  const Lines Before = Form->ListBox2.Items().All();
  NewLogTexts();
  Draw.Clear();
  Choose("Neuplna");
  ASSERT_EQ(Host.Boxes.size(), 1u);
  EXPECT_EQ(Host.Boxes[0].Text, "V této složce se nenachází platná uložená pozice této hry!!!");
  EXPECT_EQ(Host.Boxes[0].Caption, "Nemohu nahrát hru!");
  EXPECT_EQ(Host.Boxes[0].Flags, 16);
  EXPECT_EQ(NewLogTexts().back(), "Nelze nahrát uložená hra!");
  // The refusal comes before any drawing, so the picture shown earlier stays.
  EXPECT_EQ(NewDrawCalls(), Lines{});
  EXPECT_EQ(Form->ListBox2.Items().All(), Before);
  EXPECT_FALSE(State.Buildings.Exists());
}

INSTANTIATE_TEST_SUITE_P(EachMissingFile, IncompletePositionTest,
                         testing::Values("buildings.sav", "money.sav", "other2.sav"), TPrintedName());

TEST_F(MainMenuTest, ABrokenPreviewFileIsAnErrorThatLeavesNoBuildingsBehind) {
  WriteSavedPosition("Rozbita", {"money.sav", "other2.sav"});
  // An empty file is present, so it does not meet the refusal for a missing one: reading it
  // throws, and the clean-up must happen on that path too.
  WriteFile("Save/Rozbita/buildings.sav", "");
  Form->BitBtn2.Click();
  EXPECT_ANY_THROW(Choose("Rozbita"));
  EXPECT_FALSE(State.Buildings.Exists());
  EXPECT_EQ(State.CurrentPlot, 0);
}

TEST_F(MainMenuTest, HelpOpensTheHelpFileFromTheMenuAndTheToolbar) {
  // As start-up leaves them when the help file is there.
  Form->A7.SetEnabled(true);
  Form->BitBtn5.SetEnabled(true);
  for (const bool FromToolbar : {false, true}) {
    SCOPED_TRACE(FromToolbar);
    // The host keeps adding to this record, so the second pass would otherwise see the first one's
    // request as well.
    Host.HelpRequests.clear();
    if (FromToolbar)
      EXPECT_TRUE(Form->KeyDown(VK_F1));
    else
      Form->BitBtn5.Click();
    EXPECT_EQ(NewLogTexts(), Lines{"Nápověda spuštěna"});
    EXPECT_EQ(Host.HelpRequests, Lines{"Help.hlp"});
  }
}

TEST_F(MainMenuTest, QuitFromTheMenuSaysFarewellWithoutAQuestion) {
  Form->BitBtn6.Click();
  ASSERT_EQ(Host.Boxes.size(), 1u);
  EXPECT_EQ(Host.Boxes[0].Text, "Doufám, že se příště uvidíme.");
  EXPECT_EQ(Host.Boxes[0].Caption, "Konec");
  EXPECT_EQ(Host.Boxes[0].Flags, 64);
  EXPECT_EQ(NewLogTexts(), Lines{"UKONČENA APLIKACE Z MENU"});
  EXPECT_TRUE(Host.TerminateCalled);
}

TEST_F(MainMenuTest, ClosingTheWindowFromTheMenuAsksNothing) {
  EXPECT_TRUE(Form->Close());
  EXPECT_TRUE(Host.Boxes.empty());
}

}  // namespace
