// Every prompt of the running game against every path that rebuilds the side panel while it is
// open: the prompt stands afterwards as it stood before, locks and all, and its own end gives
// everything back; a girl search whose tab is taken away from code ends without a word or a
// cost, and gives its locks back.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "family_panel_fixture.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/screen_door.h"
#include "support/printed_name.h"
#include "support/windows/game_controls_probe.h"
#include "ui/screen.h"
#include "ui/side_panel/tabs/tabs.h"

namespace {

class PromptRebuildTest;

struct TPrompt {
  const char* Name;
  void (PromptRebuildTest::*Open)();
  void (PromptRebuildTest::*ExpectOpen)();
  void (PromptRebuildTest::*End)();
};

struct TRebuildPath {
  const char* Name;
  void (PromptRebuildTest::*Run)();
  bool SelectsAnotherTab;
};

class PromptRebuildTest : public FamilyPanelTest,
                          public testing::WithParamInterface<std::tuple<TPrompt, TRebuildPath>> {
 public:  // the tables below name the steps
  // The bus stop: its leaving price (50) tells that the place outlived the rebuild.
  void OpenGirlSearch() {
    State.DatingPlaceOpen[dpBusStop] = 1;
    Rebuild(tabFamily);
    Form->RadioGroup2.SetItemIndex(dpBusStop);
    Form->SpeedButton9.Click();
  }
  void ExpectGirlSearch() {
    EXPECT_EQ(Form->TabControl1.TabIndex(), tabFamily);
    EXPECT_EQ(ButtonState(9), "shown enabled g0 'Tu chci' tuchci.bmp");
    EXPECT_EQ(ButtonState(10), "shown enabled g0 'Odejít' odejit.bmp");
    EXPECT_EQ(ButtonState(19),
              "shown enabled down g2 'Tahle vypadá docela pěkně; nedá se rozeznat, jak je bohatá' zena1.bmp");
    EXPECT_FALSE(Form->RadioGroup2.Visible());
    EXPECT_TRUE(Form->Imagem.Visible());
    EXPECT_FALSE(Form->A1.Enabled());
    EXPECT_FALSE(MapTakesClicks());
  }
  void LeaveTheBusStop() {
    const int64_t Before = State.Money;
    Form->SpeedButton10.Click();
    EXPECT_EQ(State.Money, Before - 50);
    EXPECT_EQ(Form->SpeedButton9.Hint(), "Jít tam!");
  }

  // The wife's newborn: her portrait stays hidden under the box.
  void OpenChildNameBox() {
    State.PartnerStatus = psWife;
    State.PartnerPortrait = 1;
    State.ChildCount = 1;
    Rebuild(tabFamily);
    ::OpenChildNameBox();
    LockGameWhileChildIsNamed();
  }
  void ExpectChildNameBox() {
    EXPECT_TRUE(Form->GroupBox11.Visible());
    EXPECT_FALSE(Form->Imagem.Visible());
    EXPECT_EQ(Controls(), "panel A7");
  }
  void NameTheChild() {
    Form->Edit1.UserSetText("Ema");
    Form->Button1.Click();
    EXPECT_EQ(State.ChildName[0], "Ema");
    EXPECT_EQ(Form->Imagem.Visible(), Form->TabControl1.TabIndex() == tabFamily);
  }

  void OpenGiftPlacement() {
    State.MapCommand = 57;
    BeginFreeBuildingPlacement();
  }
  void ExpectGiftPlacement() {
    EXPECT_EQ(State.MapCommand, 57);
    EXPECT_EQ(Controls(), "hint A7");
  }
  void CancelGift() { CancelFreeBuildingPlacement(); }

  void EndOfTurnRefresh() { RefreshScreen(); }
  void NextPlot() {
    State.PlotCount = 2;
    WriteFile("Save/Workdir/Mapa1.sav", std::string(192, '\0'));
    WriteFile("Save/Workdir/Mapa2.sav", std::string(192, '\0'));
    Form->A2.Execute();
  }
  void FamilyRulesRebuild() { RebuildSidePanel(); }
  void TabClicked() { Form->TabControl1.UserSelectTab(tabMoney); }
  // A building lost in the turn: its adults to kill shown on the animals tab, then the refresh.
  void AdultsToKillShown() {
    ShowAdultsToKill(0, 1);
    RefreshScreen();
  }

  // "Další pozemek" is on by the plot count, whatever the prompts.
  std::string Controls() {
    std::string On = GameControlsOn(*Form);
    const size_t NextPlot = On.find(" A2");
    if (NextPlot != std::string::npos) On.erase(NextPlot, 3);
    return On;
  }
};

const TPrompt Prompts[] = {
    {"GirlSearch", &PromptRebuildTest::OpenGirlSearch, &PromptRebuildTest::ExpectGirlSearch,
     &PromptRebuildTest::LeaveTheBusStop},
    {"ChildNameBox", &PromptRebuildTest::OpenChildNameBox, &PromptRebuildTest::ExpectChildNameBox,
     &PromptRebuildTest::NameTheChild},
    {"GiftPlacement", &PromptRebuildTest::OpenGiftPlacement, &PromptRebuildTest::ExpectGiftPlacement,
     &PromptRebuildTest::CancelGift},
};

const TRebuildPath Paths[] = {
    {"EndOfTurnRefresh", &PromptRebuildTest::EndOfTurnRefresh, false},
    {"NextPlot", &PromptRebuildTest::NextPlot, false},
    {"FamilyRulesRebuild", &PromptRebuildTest::FamilyRulesRebuild, false},
    {"TabClicked", &PromptRebuildTest::TabClicked, false},
    {"AdultsToKillShown", &PromptRebuildTest::AdultsToKillShown, true},
};

void PrintTo(const TPrompt& Prompt, std::ostream* Out) { *Out << Prompt.Name; }
void PrintTo(const TRebuildPath& Path, std::ostream* Out) { *Out << Path.Name; }

TEST_P(PromptRebuildTest, ThePromptOutlivesTheRebuildOrEndsGivingItsLocksBack) {
  const auto& [Prompt, Path] = GetParam();
  (this->*Prompt.Open)();
  (this->*Prompt.ExpectOpen)();
  const int64_t Money = State.Money;
  (this->*Path.Run)();
  if (Prompt.Open == &PromptRebuildTest::OpenGirlSearch && Path.SelectsAnotherTab) {
    // Its buttons belong to the family tab: with another tab in front the search is over.
    EXPECT_NE(Form->SpeedButton9.Hint(), "Tu chci");
    EXPECT_EQ(State.Money, Money);
  } else {
    (this->*Prompt.ExpectOpen)();
    (this->*Prompt.End)();
  }
  EXPECT_EQ(Controls(), "popup panel A1 A3 A4 A5 A6 A7 A8");
}

INSTANTIATE_TEST_SUITE_P(PromptsAndPaths, PromptRebuildTest,
                         testing::Combine(testing::ValuesIn(Prompts), testing::ValuesIn(Paths)), TPrintedName());

}  // namespace
