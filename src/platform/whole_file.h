#pragma once
// Whole files read and written in one go; every failure throws EInOutError naming GamePath.
#include <string>

std::string ReadWholeFile(const std::string& GamePath);
enum class TWriteMode { Replace, Append };
void WriteWholeFile(const std::string& GamePath, const std::string& Content, TWriteMode Mode);
