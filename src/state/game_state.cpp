/*
 * Defines the one game state object that the rules read and change.
 */
#include "state/game_state.h"

TGameState State;
