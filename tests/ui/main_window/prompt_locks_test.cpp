// Prompts that are open together: the end of one gives back only what no other still locks.
#include <gtest/gtest.h>

#include <string>

#include "side_panel/family_panel_fixture.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/screen_door.h"
#include "support/windows/game_controls_probe.h"
#include "ui/screen.h"
#include "ui/side_panel/tabs/tabs.h"

namespace {

// One plot: "Další pozemek" (A2) stays off.
const std::string AllOn = "popup panel A1 A3 A4 A5 A6 A7 A8";

class PromptLocksTest : public FamilyPanelTest {
 protected:
  // A gift and a birth in one turn: the gift's prompt, then the name box as the turn ends it.
  void OpenGiftThenNameBox() {
    State.MapCommand = 57;
    BeginFreeBuildingPlacement();
    State.ChildCount = 1;
    ShowFamilyTab();
    RefreshScreen();
    OpenChildNameBox();
    RefreshScreen();
    LockGameWhileChildIsNamed();
  }
  // A newborn waits for its name on the family tab of a single player.
  void OpenNameBoxAlone() {
    State.ChildCount = 1;
    Rebuild(tabFamily);
    OpenChildNameBox();
    LockGameWhileChildIsNamed();
  }
  // "OK" is the box's default button: it answers the Enter key even under the gift's prompt.
  void NameTheChild() {
    Form->Edit1.UserSetText("Ema");
    Form->Button1Click(&Form->Button1);
  }
  std::string ControlsOn() { return GameControlsOn(*Form); }
};

TEST_F(PromptLocksTest, CancellingTheGiftLeavesTheNameBoxsLocks) {
  OpenGiftThenNameBox();
  EXPECT_EQ(ControlsOn(), "hint A7");
  CancelFreeBuildingPlacement();
  EXPECT_EQ(ControlsOn(), "panel A7");  // the panel lets the name be typed; the rest waits for it
  NameTheChild();
  EXPECT_EQ(ControlsOn(), AllOn);
  EXPECT_EQ(State.ChildName[0], "Ema");
}

TEST_F(PromptLocksTest, NamingTheChildLeavesTheGiftsLocks) {
  OpenGiftThenNameBox();
  NameTheChild();
  EXPECT_EQ(ControlsOn(), "hint A7");
  CancelFreeBuildingPlacement();
  EXPECT_EQ(ControlsOn(), AllOn);
}

// A girl search begun while the newborn waits for its name: leaving the place gives the map back
// but not the turn, so no turn can run with a nameless child.
TEST_F(PromptLocksTest, AGirlSearchEndedBeforeTheNameKeepsTheTurnLocked) {
  OpenNameBoxAlone();
  Form->SpeedButton9.Click();
  EXPECT_FALSE(MapTakesClicks());
  Form->SpeedButton10.Click();
  EXPECT_TRUE(MapTakesClicks());
  EXPECT_FALSE(Form->A1.Enabled());
  EXPECT_FALSE(Form->PopupMenu1.AutoPopup());
  NameTheChild();
  EXPECT_EQ(ControlsOn(), AllOn);
}

TEST_F(PromptLocksTest, NamingDuringAGirlSearchKeepsTheSearchsLocks) {
  OpenNameBoxAlone();
  Form->SpeedButton9.Click();
  NameTheChild();
  EXPECT_EQ(Form->SpeedButton9.Hint(), "Tu chci") << "the name's rebuild shows the search again";
  EXPECT_FALSE(Form->A1.Enabled());
  EXPECT_FALSE(MapTakesClicks());
}

}  // namespace
