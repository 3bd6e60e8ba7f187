#pragma once
// A running game for the turn's rules, shown on a recording screen: the turn runs as the main
// window's action runs it, with no window.
#include "support/recording_screen.h"
#include "support/turn_game.h"
#include "turn/frame/quarter_turn.h"

class TurnTest : public TurnGameTest {
 protected:
  // Presses "Další čtvrtletí".
  void RunTurn() { RunQuarterTurn(); }

  TInstalledRecordingScreen Screen;
};
