// A newspaper item published inside the turn, announced by each setting; opened on the page, the
// player may delete it before the turn goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "platform/rtl.h"
#include "state/config.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "support/new_game_state.h"
#include "support/windows/game_screen.h"

namespace {

using Items = std::vector<uint16_t>;
using Lines = std::vector<std::string>;

class NewsAnnouncementTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    std::string Headlines, Texts;
    for (int Item = 0; Item < 22; ++Item) {
      Headlines += "Titulek " + std::to_string(Item) + "\r\n";
      Texts += "Text " + std::to_string(Item) + "\r\n";
    }
    WriteFile("Data/Newsn.dat", Headlines);
    WriteFile("Data/Newst.dat", Texts);
  }
  // The winter of year 3 with the bus stop's item in the paper: the next turn is year 4's
  // spring, in which the state is founded and its item is the only news.
  void WinterBeforeTheState() {
    SetUpNewGameState();
    WriteFirstWorkingMap();
    ShowGameScreen(*Form);
    State.Year = 3;
    State.Season = ssWinter;
    State.DatingPlaceOpen[dpBusStop] = 1;
    State.StoryFlag1 = 1;
    State.NewsLists[ntHome] = {0, 0};
    RandSeed = 77;
    Host.Boxes.clear();
    Host.Waves.clear();
    Host.ModalForms.clear();
    NewLogTexts();
  }
  static bool Contains(const Lines& Log, const std::string& Line) {
    return std::find(Log.begin(), Log.end(), Line) != Log.end();
  }
  bool NewsBoxShown() const {
    for (const TMessageBoxRecord& Box : Host.Boxes)
      if (Box.Caption == "Zpráva") return true;
    return false;
  }
};

TEST_F(NewsAnnouncementTest, TheNewItemIsAnnouncedByABoxOrTheSoundAndTheTurnGoesOn) {
  for (const uint8_t Setting : {0, 1}) {
    SCOPED_TRACE(int(Setting));
    WinterBeforeTheState();
    Config.NewsNotice = Setting;

    Form->A1.Execute();

    EXPECT_EQ(State.NewsLists[ntHome], (Items{0, 0, 18}));
    EXPECT_EQ(State.PartyExists[ptGovernment], 1);
    EXPECT_EQ(NewsBoxShown(), Setting == 0);
    EXPECT_EQ(Host.Waves, Setting == 1 ? Lines{"Zvuky\\zprava.wav"} : Lines{});
    EXPECT_EQ(Host.ModalForms.size(), 0u);
    EXPECT_TRUE(Contains(NewLogTexts(), "KONEC ZÁPISU Z PŘECHODU ČTVRTLETÍ"));
  }
}

TEST_F(NewsAnnouncementTest, DeletingTheNewItemOnThePageOpenedInsideTheTurnLeavesTheListsSound) {
  WinterBeforeTheState();
  Config.NewsNotice = 2;
  Lines HeadlinesShown;
  Host.QueueModal([&](TForm&) {
    EXPECT_EQ(Second->ListBox1.ItemIndex(), ntHome);
    HeadlinesShown = Second->ListBox2.Items().All();
    EXPECT_EQ(Second->Memo1.Lines().All(), Lines{"Text 18"});
    Second->Button2.Click();
    Second->Button1.Click();
  });

  Form->A1.Execute();

  EXPECT_EQ(Host.PendingModals(), 0u);
  EXPECT_EQ(HeadlinesShown, (Lines{"Titulek 0", "Titulek 18"}));
  EXPECT_EQ(State.NewsLists[ntHome], (Items{0, 0}));
  for (uint8_t Topic : {ntWorld, ntEconomy, ntCuriosities, ntSport}) EXPECT_EQ(State.NewsLists[Topic], Items{0});
  // The founding itself stands, and the turn ran on to its footer.
  EXPECT_EQ(State.PartyExists[ptGovernment], 1);
  EXPECT_EQ(State.GovTaxRate, 5);
  EXPECT_FALSE(NewsBoxShown());
  const Lines Log = NewLogTexts();
  EXPECT_TRUE(Contains(Log, "Vymazána zpráva v novinách"));
  EXPECT_TRUE(Contains(Log, "KONEC ZÁPISU Z PŘECHODU ČTVRTLETÍ"));
  EXPECT_EQ(State.Year, 4);
}

}  // namespace
