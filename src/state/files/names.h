#pragma once
// Saved positions are folders directly under "Save", named by the player; the names that may be
// used, the folders built from them and the files that belong to a position.
#include <optional>
#include <string>
#include <vector>

// A name that a position folder may have: not empty; none of " * / : < > ? \ |; no control
// character; not beginning or ending with a space or a dot (so no name of dots alone); not the
// working folder "Workdir" in any letter case.
bool IsExistingPositionName(const std::string& Name);
// A name that a new position can be saved under: as above, and also well-formed UTF-8 of
// characters that code page 1250 holds, neither beginning nor ending with a no-break space.
// Positions saved under names that passed the rule above alone still list, load and delete.
bool IsValidPositionName(const std::string& Name);

// "Save\" + Name when the name may be a position folder's and the folder lies directly under
// "Save"; otherwise none.
std::optional<std::string> PositionFolder(const std::string& Name);

// The folder of the position exists.
bool PositionExists(const std::string& Name);

// The saved positions: the folders of "Save" with valid names, in name order (letter case aside).
std::vector<std::string> ListSavedPositions();

// Folder + "\mapa" + Plot + ".sav".
std::string PositionMapFileName(const std::string& Folder, int Plot);
// A plot map ("mapa" + n + ".sav", n from 1) or one of the eleven state files, letter case aside.
bool IsPositionFileName(const std::string& FileName);
