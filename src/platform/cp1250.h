#pragma once
// Code page 1250 (central European) <-> UTF-8.
#include <string>

// Characters that code page 1250 cannot hold become '?'.
std::string Utf8ToCp1250(const std::string& Utf8);
// The same, appended to Out.
void AppendCp1250(std::string& Out, const std::string& Utf8);
std::string Cp1250ToUtf8(const std::string& Cp1250);

// Whether Utf8 is well-formed and every character of it has a byte in the code page.
bool HoldsOnlyCp1250(const std::string& Utf8);
// What a typed name keeps: the characters that the code page holds, without malformed bytes and
// without control characters.
std::string KeepCp1250Characters(const std::string& Utf8);
