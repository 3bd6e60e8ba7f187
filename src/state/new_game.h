#pragma once
// The state a game starts from.

// Shared by a new game and a load: each newspaper topic holds only its placeholder, and the
// building list is created anew and empty.
void PrepareGameStart();

// Every value a new game starts with, in the order the log shows it; the map template now in
// TerrainMap becomes the working map of plot 1, and the working maps of an earlier game go.
// The player's names, religion and portrait come later from the character choice, the five
// starting buildings from the next five map clicks. A working folder that cannot be written
// raises EInOutError.
void ResetStateForNewGame();
