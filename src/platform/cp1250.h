#pragma once
// Code page 1250 (central European) <-> UTF-8.
#include <string>

// Characters that code page 1250 cannot hold become '?'.
std::string Utf8ToCp1250(const std::string& Utf8);
std::string Cp1250ToUtf8(const std::string& Cp1250);
