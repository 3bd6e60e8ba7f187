#pragma once
// The small fixed game of the golden files (tests/state/golden/*.hex), which hold the eleven state
// files of that game laid out by hand, byte by byte, from the file formats.
#include <string>

// The bytes of golden/<FileName>.hex: hex byte pairs, "#" to the end of a line is a comment.
std::string ReadGolden(const std::string& FileName);

// Puts the golden game into State (on top of whatever is there).
void MakeGoldenGame();
