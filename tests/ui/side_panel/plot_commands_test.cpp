#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "state/buildings/registry.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/screen_door.h"
#include "side_panel_fixture.h"
#include "support/full_disk.h"

namespace {

// A complete map has 192 bytes; with 191 the template counts as unreadable in the refused cases.
std::string FilledMap(int Code) { return std::string(192, static_cast<char>(Code)); }

class PlotCommandTest : public SidePanelTest {
 protected:
  void SetUp() override {
    SidePanelTest::SetUp();
    // The cash pays for exactly one plot: 3000000 - 2500000 leaves 500000.
    State.PlotPrice = 2500000;
    State.Money = 3000000;
    State.CompanyValue = 1000000;
  }
  // Plots 1..Count with maps filled with their numbers; Shown on the screen.
  void OwnPlots(int Count, int Shown) {
    // The count is a single byte, so 255 plots is the most it can hold; one more would wrap to 0.
    State.PlotCount = static_cast<uint8_t>(Count);
    State.CurrentPlot = static_cast<uint8_t>(Shown);
    for (int Plot = 1; Plot <= Count; ++Plot) WriteFile(MapPath(Plot), FilledMap(Plot));
  }
  static std::string MapPath(int Plot) { return "Save/Workdir/Mapa" + std::to_string(Plot) + ".sav"; }
  // Every file of the program folder but the log, with its bytes.
  std::map<std::string, std::string> Files() {
    std::map<std::string, std::string> Found;
    // The log is left out because rebuilds and clicks write to it, which would make two snapshots
    // differ.
    for (const auto& Entry : std::filesystem::recursive_directory_iterator(Folder.Path()))
      if (Entry.is_regular_file() && Entry.path().filename() != "Brumo.log") {
        const std::string Path = std::filesystem::relative(Entry.path(), Folder.Path()).string();
        Found[Path] = Folder.ReadRaw(Path);
      }
    return Found;
  }
  void ClickBuy(int Answer = IDYES) {
    // The rebuild has to follow the writing of the template, since it fills the list of maps and
    // enables the button.
    Rebuild(5);
    NewLogTexts();
    Host.QueueAnswer(Answer);
    Form->SpeedButton9.Click();
  }
};

TEST_F(PlotCommandTest, BuyingWritesTheTemplateAsTheNewLastPlot) {
  OwnPlots(2, 2);
  WriteFile(MapPath(3), FilledMap(9));  // left from an earlier, larger game
  std::string Template;
  // The bytes cycle through 0 to 35, so a cut, shifted or uniform copy would differ from the
  // template.
  for (int Tile = 0; Tile < 192; ++Tile) Template.push_back(static_cast<char>(Tile % 36));
  WriteFile("Mapy/Louka.map", Template);
  ClickBuy();
  EXPECT_EQ(NewBoxes(), std::vector<std::string>{"Pozemek: Opravdu chcete koupit tento pozemek za 2500000Kč?"});
  EXPECT_EQ(Folder.ReadRaw(MapPath(3)), Template);
  EXPECT_EQ(State.PlotCount, 3);
  EXPECT_EQ(State.CurrentPlot, 2);
  EXPECT_EQ(State.Money, 500000);
  // The plot adds its full price to the company value: 1000000 + 2500000.
  EXPECT_EQ(State.CompanyValue, 3500000);
  const std::vector<std::string> Log = NewLogTexts();
  EXPECT_EQ(Log.front(), "Začátek kupování pozemku");
  EXPECT_NE(std::find(Log.begin(), Log.end(), "Konec kupování pozemku"), Log.end());
  EXPECT_FALSE(Form->SpeedButton9.Enabled());  // the refresh: the money no longer pays another
}

TEST_F(PlotCommandTest, NoAnswerBuysNothing) {
  OwnPlots(1, 1);
  WriteFile("Mapy/Louka.map", FilledMap(0));
  const auto Before = Files();
  ClickBuy(IDNO);
  EXPECT_EQ(Files(), Before);
  EXPECT_EQ(State.PlotCount, 1);
  EXPECT_EQ(State.Money, 3000000);
}

// An unreadable template and a full farm change no state and no file; the player is told.
TEST_F(PlotCommandTest, RefusedPurchasesLeaveEverythingAsItWas) {
  const struct {
    const char* Name;
    const char* Template;  // nullptr: no template file at all
    int Plots;
    const char* Box;
    bool FullDisk = false;
  } Cases[] = {
      // In this order: the program folder stays from case to case.
      {"NoTemplate", nullptr, 2, "Pozemek: Nevybral jste žádnou mapu pozemku."},
      {"ShortTemplate", "short", 2, "Pozemek: Mapu pozemku nelze přečíst, pozemek nebyl koupen."},
      {"FullDisk", "full", 2,
       "Pozemek: Pozemek nebyl koupen, jeho mapu nelze uložit!\nDisk je plný: Save\\Workdir\\Mapa3.sav.new", true},
      {"FullFarm", "full", 255, "Pozemek: Víc pozemků už mít nemůžete."},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TearDown();
    SetUp();
    OwnPlots(Case.Plots, 1);
    if (Case.Template) WriteFile("Mapy/Louka.map", Case.Template == std::string("full") ? FilledMap(0) : FilledMap(0).substr(0, 191));
    const auto FilesBefore = Files();
    const TGameState StateBefore = State;
    {
      std::optional<TFullDisk> Full;
      if (Case.FullDisk) Full.emplace();
      ClickBuy();
    }
    const std::vector<std::string> Boxes = NewBoxes();
    ASSERT_FALSE(Boxes.empty());
    EXPECT_EQ(Boxes.back(), Case.Box);
    EXPECT_EQ(Files(), FilesBefore);
    EXPECT_EQ(State.PlotCount, StateBefore.PlotCount);
    EXPECT_EQ(State.CurrentPlot, StateBefore.CurrentPlot);
    EXPECT_EQ(State.Money, StateBefore.Money);
    EXPECT_EQ(State.CompanyValue, StateBefore.CompanyValue);
    EXPECT_EQ(State.TotalByKind, StateBefore.TotalByKind);
    EXPECT_EQ(Host.PendingAnswers(), Case.Plots == 255 ? 1u : 0u);  // a full farm is not even asked
  }
}

TEST_F(PlotCommandTest, SellingPlotTwoOfFour) {
  OwnPlots(4, 2);
  AddBuilding(bkHenHouse, 100, 0, 0, 0, 50, 3, 0);
  AddBuilding(bkHenHouse, 100, 0, 0, 0, 60, 4, 0);
  Rebuild(5);
  ASSERT_TRUE(Form->SpeedButton10.Enabled());
  Host.QueueAnswer(IDYES);
  Form->SpeedButton10.Click();
  EXPECT_EQ(NewBoxes(), (std::vector<std::string>{
                            "Pozemek: Doopravdy chcete prodat tento pozemek? Dostanete za něj 2000000Kč.",
                            "Pozemek: Pozemek byl prodán."}));
  // The sale pays 2000000, four fifths of the plot price, but the company value drops by the full
  // 2500000 and goes negative here.
  EXPECT_EQ(State.Money, 5000000);
  EXPECT_EQ(State.CompanyValue, -1500000);
  EXPECT_EQ(State.PlotCount, 3);
  EXPECT_EQ(State.CurrentPlot, 1);
  // Plots 3 and 4 move down by one, files and buildings alike; a building that kept its old number
  // would stand on another plot.
  EXPECT_EQ(Folder.ReadRaw(MapPath(2)), FilledMap(3));
  EXPECT_EQ(Folder.ReadRaw(MapPath(3)), FilledMap(4));
  EXPECT_FALSE(std::filesystem::exists(Folder.Path() / MapPath(4)));
  EXPECT_EQ(State.Buildings[1].Plot, 2);
  EXPECT_EQ(State.Buildings[2].Plot, 3);
  EXPECT_EQ(Form->StatusBar1.Panels(spPlots).Text(), "1/3");
}

TEST_F(PlotCommandTest, TheOnlyPlotOrOneWithBuildingsIsNotForSale) {
  OwnPlots(2, 1);  // the house stands on plot 1
  Rebuild(5);
  EXPECT_FALSE(Form->SpeedButton10.Enabled());
  State.Buildings.Delete(0);
  Rebuild(5);
  EXPECT_TRUE(Form->SpeedButton10.Enabled());
  State.PlotCount = 1;
  Rebuild(5);
  EXPECT_FALSE(Form->SpeedButton10.Enabled());
  // Calling the handler directly shows that it refuses by itself, without help from the disabled
  // button.
  Form->SpeedButton10Click(&Form->SpeedButton10);
  EXPECT_TRUE(NewBoxes().empty());
  EXPECT_EQ(State.PlotCount, 1);
}

// Buttons left enabled from a state that has changed since: a sale of a plot a building now
// stands on used to leave that building on a plot beyond the farm, which no save could be loaded
// with; a purchase beyond the cash took it.
TEST_F(PlotCommandTest, StaleButtonsNeitherSellNorBuy) {
  OwnPlots(2, 2);
  WriteFile("Mapy/Louka.map", FilledMap(0));
  Rebuild(5);
  ASSERT_TRUE(Form->SpeedButton9.Enabled());
  ASSERT_TRUE(Form->SpeedButton10.Enabled());
  AddBuilding(bkHenHouse, 100, 0, 0, 0, 50, 2, 0);
  State.Money = 1000;
  const auto FilesBefore = Files();
  NewBoxes();
  Form->SpeedButton10.Click();
  Form->SpeedButton9.Click();
  EXPECT_TRUE(NewBoxes().empty());
  EXPECT_EQ(Files(), FilesBefore);
  EXPECT_EQ(State.PlotCount, 2);
  EXPECT_EQ(State.Money, 1000);
  EXPECT_FALSE(Form->SpeedButton9.Enabled());
  EXPECT_FALSE(Form->SpeedButton10.Enabled());
}

}  // namespace
