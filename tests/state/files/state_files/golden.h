#pragma once
// The small fixed game of the golden files (golden/*.hex), which hold the eleven state files of
// that game laid out by hand, byte by byte, from the file formats. Every saved field has a value
// that no neighbour has, so that two fields swapped in a layout change the bytes; the flags, which
// can only be 0 or 1, alternate, and a second game has all of them inverted
// (golden/family_inverted and world_inverted).
#include <string>

#include "state/files/state_files/state_files.h"

// The bytes of golden/<FileName>.hex: hex byte pairs, "#" to the end of a line is a comment.
std::string ReadGolden(const std::string& FileName);

// The row of StateFiles for Name ("money.sav").
const TStateFile& StateFileNamed(const std::string& Name);

// Puts the golden game into State (on top of whatever is there).
void MakeGoldenGame();

// Turns every flag of "family.sav" and "world.sav" in State over: the golden game's twin.
void InvertGoldenFlags();
