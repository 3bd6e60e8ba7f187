// The gifts of the parties in one quarter leave one command and one prompt on the main window.
#include <gtest/gtest.h>

#include <string>

#include "state/game_state.h"
#include "state/kinds.h"
#include "state/screen_door.h"
#include "support/next_draws.h"
#include "support/windows/game_controls_probe.h"
#include "turn/frame/phases.h"
#include "turn_window_fixture.h"

namespace {

using GiftPromptTest = TurnWindowTest;

TEST_F(GiftPromptTest, TheLastGiftOfTheQuarterReplacesTheEarlierOnes) {
  const std::string Unlocked = GameControlsOn(Window);
  State.PartyExists.Fill(1);
  State.PartyPopularity.Fill(10);
  // Russia's large barn, the USA's large vet station, the SAN's large temple.
  SetNextDraws({{30, 7}, {6, 0}, {30, 8}, {30, 5}});
  RunRussiaEvents();
  EXPECT_EQ(State.MapCommand, 53 + bkLargeCowBarn);
  RunUsaEvents();
  EXPECT_EQ(State.MapCommand, 29 + bkLargeVetStation);
  RunSanEvents();
  EXPECT_EQ(State.MapCommand, 29 + bkLargeTemple);
  EXPECT_EQ(NewBoxTexts().size(), 3u);
  EXPECT_EQ(Window.LabelHint.Caption(), "Klikněte tam, kam to chcete postavit. Pro zrušnení, klikněte sem!");
  EXPECT_TRUE(GameControlsOn(Window).starts_with("hint"));
  // One prompt: a single release gives every control back.
  EnableGameControls();
  EXPECT_EQ(GameControlsOn(Window), Unlocked);
}

}  // namespace
