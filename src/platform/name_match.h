#pragma once
// Comparing file names without regard to letter case, for UTF-8 names with Czech letters.
#include <string>

// ASCII and the Czech capitals in lower case; every other byte as it is.
std::string FoldCase(const std::string& Name);

// "*" (any run) and "?" (one character) against a name, case-insensitively. A trailing ".*"
// also matches a name without a dot, so that "*.*" finds "Workdir" and saves named without one.
bool MatchesPattern(const std::string& Pattern, const std::string& Name);
