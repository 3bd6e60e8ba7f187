#pragma once
// Saved positions are folders directly under "Save", named by the player; the names that may be
// used, the folders built from them and the files that belong to a position.
#include <optional>
#include <string>
#include <vector>

// A name that can be saved under: not empty; well-formed UTF-8 of characters that code page 1250
// holds; none of " * / : < > ? \ |; no control character; not beginning or ending with a space
// (plain or no-break) or a dot (so no name of dots or spaces alone); not the working folder
// "Workdir" in any letter case.
bool IsValidPositionName(const std::string& Name);

// "Save\" + Name when the name is valid and the folder lies directly under "Save"; otherwise none.
std::optional<std::string> PositionFolder(const std::string& Name);

// The folder of the position exists.
bool PositionExists(const std::string& Name);

// The saved positions: the folders of "Save" with valid names, in name order (letter case aside).
std::vector<std::string> ListSavedPositions();

// Folder + "\mapa" + Plot + ".sav".
std::string PositionMapFileName(const std::string& Folder, int Plot);
// A plot map ("mapa" + n + ".sav", n from 1) or one of the eleven state files, letter case aside.
bool IsPositionFileName(const std::string& FileName);
