#pragma once
// When a quarter turn may start. F4 reaches the turn action on every screen, and a running
// turn's message boxes and message pumping let another press through: a turn starts only in a
// running game and never inside another turn.

// The game screen is up (stage 7) with its building list: not on the logos, intro, menu,
// credits or game-over screens, and not after a failed load, which discards the list.
bool GameIsRunning();
bool TurnIsRunning();

// Marks a turn as running for its own lifetime and gives it a fresh event context; both are
// undone on every way out of the turn, an exception included.
class TRunningTurn {
 public:
  TRunningTurn();
  ~TRunningTurn();
  TRunningTurn(const TRunningTurn&) = delete;
  TRunningTurn& operator=(const TRunningTurn&) = delete;
};
