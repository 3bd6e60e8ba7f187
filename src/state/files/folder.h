#pragma once
// Whole position folders on disk: the save's temporary folder, what earlier saves cut short left
// behind, and putting a new position in place of the old one. Files of the game are plain files
// of a position's names; every other entry of a position folder is the player's own and goes
// over to the new position unchanged.
#include <string>
#include <vector>

// Names of the entries of a folder, plain files and folders alike, without "." and "..".
std::vector<std::string> FolderEntries(const std::string& Folder);
// The entries of a position folder that are not the game's files. Throws when it cannot be read.
std::vector<std::string> PlayersEntries(const std::string& Folder);

// "Save\" + Prefix + Name: beside the position, never listed (a position name cannot begin with
// a dot). The old copy's name is only left by saves cut short in builds before this one.
std::string NewPositionFolder(const std::string& Name);
std::string OldPositionFolder(const std::string& Name);

// Removes what a load cut short left at Path: a plain file, or a folder with the plain files in
// it. A folder that still holds something else is set aside under a free name beside it, so it
// never stands in the way.
void RemoveLeftover(const std::string& Path);
// The same for a leftover of a save of the position Folder: the game's files go, the player's
// entries go back into Folder where it has none of that name, and the rest is set aside.
void RemovePositionLeftover(const std::string& Leftover, const std::string& Folder);

// Forces each of Files (names in Folder) and then Folder itself out to the disk.
void FlushFolder(const std::string& Folder, const std::vector<std::string>& Files);

// Puts the complete folder NewFolder in place of Folder, the player's entries of the old position
// moved into it first. When a step before the swap fails, RemovePositionLeftover of NewFolder
// gives them back. The swap is flushed to the disk; the old position's files, left under
// NewFolder's name, are then removed, and a failure there is only logged.
void ReplacePositionFolder(const std::string& NewFolder, const std::string& Folder);
