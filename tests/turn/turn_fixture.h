#pragma once
// A running game for the turn's rules, shown on a recording screen: the turn runs as the main
// window's action runs it, with no window.
#include "support/recording_screen.h"
#include "support/turn_game.h"
#include "turn/frame/event_context.h"
#include "turn/frame/quarter_turn.h"

class TurnTest : public TurnGameTest {
 protected:
  // A row run on its own finds the event context as a turn starts it, not as the last test left it.
  void SetUp() override {
    TurnGameTest::SetUp();
    TurnEvents = TTurnEvents{};
  }

  // Presses "Další čtvrtletí".
  void RunTurn() { RunQuarterTurn(); }

  TInstalledRecordingScreen Screen;
};
