#pragma once
// Saving the running game as a named position under "Save" and loading one back. Both are all or
// nothing: a save that fails leaves the earlier position with that name as it was, and a load
// that fails leaves the running state and the working maps as they were.
#include <functional>
#include <string>

#include "state/files/names.h"

// Writes the whole game as the position Name: the plot maps (plot 1 is shown afterwards) and the
// eleven state files, first into a folder beside the position, which takes the position's place
// only when every file is written. Returns false after an error box: "Nemohu vytvořit adresář"
// when the name is not valid or no folder can be made for it, or a box naming the position when
// a write fails; the game then goes on as it was. The save page shows its label and progress bar
// before the call and closes the second window when it returns true.
bool SaveGameToSlot(const std::string& Name);

// The screen's part of a successful load, run last: the side panel shown, the partner's portrait
// on the family tab, CountPortraits, the map popup attached, the first tab and kind selected,
// RefreshScreen, and the common tail of the game start.
using TLoadedGameStart = std::function<void()>;

// Loads the position Name into the running game: every state file and plot map is read and
// checked first, and only a position that passes whole replaces the game state and the working
// maps; plot 1 is shown and the status bar filled, then StartLoadedGame runs. A position that
// fails shows "V této složce se nenachází platná uložená pozice této hry!!!", logs the reason and
// "Nelze nahrát uložená hra!" and returns false with nothing changed: the caller stays in the
// menu and keeps the turn action from running.
bool LoadGameFromSlot(const std::string& Name, const TLoadedGameStart& StartLoadedGame = nullptr);

// The save page's "Vymazat" on the disk: the plot maps from 1 up to the first one missing, then
// each of the eleven state files that exists, then the folder when nothing else is left in it.
// Logs "Uložená pozice hry byla smazána". A name that is no valid position does nothing.
void DeleteSavedPosition(const std::string& Name);
