// Keys and the close box that reach the window from a running turn's message pumps: the game is
// not left over a turn half done.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/controls/types.h"
#include "platform/host.h"
#include "state/game_state.h"
#include "turn_window_fixture.h"

namespace {

struct TLeavingInput {
  const char* Name;
  std::function<void(TForm1&)> Send;
};

void PrintTo(const TLeavingInput& Input, std::ostream* Out) { *Out << Input.Name; }

class LeavingDuringTurnTest : public TurnWindowTest, public testing::WithParamInterface<TLeavingInput> {};

TEST_P(LeavingDuringTurnTest, IsIgnoredAndTheTurnRunsToItsFooter) {
  for (int Answer = 0; Answer < 40; ++Answer) Host.QueueAnswer(IDYES);
  int Pumps = 0;
  Host.OnProcessMessages = [&] {
    if (Pumps++ == 0) GetParam().Send(Window);
  };
  RunTurn();
  ASSERT_GT(Pumps, 0);
  const std::vector<std::string> Log = NewLogTexts();
  EXPECT_NE(std::find(Log.begin(), Log.end(), "KONEC ZÁPISU Z PŘECHODU ČTVRTLETÍ"), Log.end());
  EXPECT_TRUE(State.Buildings.Exists());
  EXPECT_EQ(State.ScreenStage, 7);
  EXPECT_FALSE(Host.TerminateCalled);
  for (const TMessageBoxRecord& Box : Host.Boxes) EXPECT_NE(Box.Text, "Opravdu chcete ukončit hru?");
  // Between turns the same input leaves the game as ever.
  Host.OnProcessMessages = nullptr;
  Host.QueueAnswer(IDYES);
  GetParam().Send(Window);
  EXPECT_FALSE(State.Buildings.Exists());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, LeavingDuringTurnTest,
    testing::Values(TLeavingInput{"DoMenu", [](TForm1& Window) { Window.KeyDown(VK_F6); }},
                    TLeavingInput{"Konec", [](TForm1& Window) { Window.KeyDown(VK_F7); }},
                    TLeavingInput{"CloseBox", [](TForm1& Window) { Window.Close(); }}),
    [](const testing::TestParamInfo<TLeavingInput>& Info) { return std::string(Info.param.Name); });

}  // namespace
