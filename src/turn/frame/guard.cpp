/*
 * Holds the one turn flag and the shared event context; TRunningTurn resets the context at both
 * ends of a turn and raises and lowers the flag.
 */
#include "turn/frame/guard.h"

#include "state/game_state.h"
#include "turn/frame/event_context.h"

TTurnEvents TurnEvents;

namespace {

constexpr uint8_t InGameStage = 7;
bool TurnRunning = false;

}  // namespace

bool GameIsRunning() { return State.ScreenStage == InGameStage && State.Buildings.Exists(); }

bool TurnIsRunning() { return TurnRunning; }

TRunningTurn::TRunningTurn() {
  TurnEvents = TTurnEvents{};
  TurnRunning = true;
}

TRunningTurn::~TRunningTurn() {
  TurnEvents = TTurnEvents{};
  TurnRunning = false;
}
