/*
 * Locks and releases the main window's controls around a building placement and compares the
 * result as one line of text, which names what is switched on. A placement begins with a gift or
 * house prompt, and ends by a release, by a cancel that looks at State.MapCommand, or by leaving
 * the game. State and the window carry over from one case to the next within a test, so a case may
 * start on controls that are still locked.
 */
#include <gtest/gtest.h>

#include <string>

#include "main_window_fixture.h"
#include "state/game_state.h"
#include "state/land/map_command.h"
#include "support/windows/game_controls_probe.h"
#include "ui/screen.h"

namespace {

const std::string GiftPrompt = "Klikněte tam, kam to chcete postavit. Pro zrušnení, klikněte sem!";
const std::string HousePrompt = "Klikněte na místo na mapě, kam chcete postavit váš dům";

class GameControlsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    EnterGameScreen();
    // The gift lock leaves A2 and A7 as it finds them, so they must start enabled for the full
    // list A1 to A8 to appear after a release.
    for (int N = 1; N <= 8; ++N) Form->A(N)->SetEnabled(true);
  }
  std::string ControlsOn() { return GameControlsOn(*Form); }
};

TEST_F(GameControlsTest, AGiftPlacementLocksAllButTheMapAndEnablingUndoesExactlyThat) {
  for (const bool OtherActionsOn : {true, false}) {
    SCOPED_TRACE(OtherActionsOn);
    // A2 and A7 are not the prompt's business: they keep whatever state they had.
    Form->A2.SetEnabled(OtherActionsOn);
    Form->A7.SetEnabled(OtherActionsOn);
    const std::string Others = OtherActionsOn ? " A2 A7" : "";
    // Takes the lines logged so far, so the last check of the loop sees just what the lock and the
    // release wrote.
    NewLogTexts();

    BeginFreeBuildingPlacement();
    EXPECT_EQ(ControlsOn(), "hint" + Others);
    EXPECT_EQ(Form->LabelHint.Caption(), GiftPrompt);

    EnableGameControls();
    EXPECT_EQ(ControlsOn(), OtherActionsOn ? "popup panel A1 A2 A3 A4 A5 A6 A7 A8"
                                           : "popup panel A1 A3 A4 A5 A6 A8");
    EXPECT_TRUE(NewLogTexts().empty());
  }
}

TEST_F(GameControlsTest, TheHousePromptLocksTheSidePanelTheTurnAndSaving) {
  BeginHousePlacement();
  // Against the full list, panel, A1 and A3 are gone. Unlike the gift lock, this one leaves popup
  // and A4, A5, A6 and A8 on.
  EXPECT_EQ(ControlsOn(), "hint popup A2 A4 A5 A6 A7 A8");
  EXPECT_EQ(Form->LabelHint.Caption(), HousePrompt);
  EXPECT_FALSE(SidePanelEnabled());
}

TEST_F(GameControlsTest, AClickOnThePromptLineCancelsOnlyAPendingGift) {
  struct TCase {
    uint8_t Command;
    bool Cancels;
  };
  // Gift commands run from 29 to 76, so 28 and 77 test the values just outside both ends. The
  // cases with 0 and 28 leave the window locked, and the cancel with 29 must then release
  // everything although the prompt was begun three times.
  for (const TCase Case :
       {TCase{0, false}, TCase{28, false}, TCase{29, true}, TCase{76, true}, TCase{77, false}}) {
    SCOPED_TRACE(int(Case.Command));
    State.MapCommand = Case.Command;
    BeginFreeBuildingPlacement();
    NewLogTexts();

    CancelFreeBuildingPlacement();

    EXPECT_EQ(State.MapCommand, Case.Cancels ? mcNone : Case.Command);
    EXPECT_EQ(ControlsOn(), Case.Cancels ? "popup panel A1 A2 A3 A4 A5 A6 A7 A8" : "hint A2 A7");
    EXPECT_EQ(NewLogTexts(), Case.Cancels ? std::vector<std::string>{"Zrušena stavba budovy zdarma"}
                                          : std::vector<std::string>{});
  }
}

TEST_F(GameControlsTest, LeavingTheGameEndsAnyPlacement) {
  struct TCase {
    const char* Name;
    void (*Begin)();
  };
  const TCase Cases[] = {
      {"house prompt",
       [] {
         State.InitialBuildingsLeft = 5;
         BeginHousePlacement();
       }},
      {"a starting building still to come",
       [] {
         State.InitialBuildingsLeft = 2;
         BeginHousePlacement();
         ShowPlacementPrompt("Klikněte na místo na mapě, kam chcete postavit malý sklad");
       }},
      {"gift",
       [] {
         State.MapCommand = 57;
         BeginFreeBuildingPlacement();
       }},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Case.Begin();

    // The same call must undo both kinds of prompt without being told which one is open, and clear
    // the command and the count of starting buildings too.
    EndPlacementPrompts();

    EXPECT_EQ(ControlsOn(), "popup panel A1 A2 A3 A4 A5 A6 A7 A8");
    EXPECT_EQ(State.MapCommand, mcNone);
    EXPECT_EQ(State.InitialBuildingsLeft, 0);
  }
}

}  // namespace
