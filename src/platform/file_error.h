#pragma once
// The EInOutError messages of the file calls: a short Czech reason, then the game path.
#include <string>

[[noreturn]] void ThrowFileError(const std::string& GamePath, const std::string& Reason);
// The reason for a system error number (errno).
[[noreturn]] void ThrowFileError(const std::string& GamePath, int ErrorNumber);
