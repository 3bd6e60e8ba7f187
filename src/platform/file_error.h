#pragma once
// The EInOutError messages of the file calls: a short Czech reason, then the game path.
#include <string>

[[noreturn]] void ThrowFileError(const std::string& GamePath, const std::string& Reason);
// The reason for a system error number (errno).
[[noreturn]] void ThrowFileError(const std::string& GamePath, int ErrorNumber);
// The same for a call that makes, removes or renames GamePath: a refused permission is the
// folder's that holds it ("Složka Save není zapisovatelná").
[[noreturn]] void ThrowEntryError(const std::string& GamePath, int ErrorNumber);
// A file that could not be opened for writing: a refused permission is the file's own when it
// exists, else its folder's.
[[noreturn]] void ThrowCreateError(const std::string& GamePath, int ErrorNumber);
