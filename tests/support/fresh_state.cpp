/*
 * Overwrites the one global game state with a default-constructed one.
 */
#include "support/fresh_state.h"

#include "state/game_state.h"

void ResetGameState() { State = TGameState{}; }
