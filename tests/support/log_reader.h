#pragma once
// The texts of the lines in "Brumo.log" of the current folder, without their "time: " prefix.
#include <cstddef>
#include <string>
#include <vector>

std::vector<std::string> LogTexts();
// Removes the log, so that the next texts are those of the step under test.
void ClearLog();
// How often Line stands among Lines.
size_t CountOf(const std::vector<std::string>& Lines, const std::string& Line);
