#pragma once
// Whole position folders on disk: the save's temporary folders and putting a new position in
// place of the old one.
#include <string>
#include <vector>


// Names of the entries of a folder, plain files and folders alike, without "." and "..".
std::vector<std::string> FolderEntries(const std::string& Folder);

// "Save\" + Prefix + Name: beside the position, never listed (a position name cannot begin with
// a dot).
std::string NewPositionFolder(const std::string& Name);
std::string OldPositionFolder(const std::string& Name);

// Removes whatever stands at Path: a plain file, or a folder with the plain files in it.
void RemoveLeftover(const std::string& Path);

// Puts the complete folder NewFolder in place of Folder. An old position there is moved to
// OldFolder first and comes back when the new one cannot take its place; files of other kinds
// that lay in it move over into the new position, and the rest of it is removed.
void ReplacePositionFolder(const std::string& NewFolder, const std::string& Folder,
                           const std::string& OldFolder);
