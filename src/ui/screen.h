#pragma once
// The screen as the windows themselves use it: the door the rules use, and the prompt calls that
// only the windows make.
#include "state/screen_door.h"

// The confirmed character choice of a new game: side panel, turn and saving switched off and the
// house asked for.
void BeginHousePlacement();
// A click on the prompt line: while a gift waits, the gift is given up and the controls come
// back; at any other time nothing happens.
void CancelFreeBuildingPlacement();
// The game screen is left (menu, game over): whatever placement was open ends, so that the next
// game starts with every control in its normal state and no building waiting for a click.
void EndPlacementPrompts();
