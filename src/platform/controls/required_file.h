#pragma once
// Pictures are named by game path; one that is not there is an input/output error at once,
// as the game's error handling expects.
#include <string>

// Throws EInOutError when no regular file answers to the game path.
void RequireFile(const std::string& GamePath);
