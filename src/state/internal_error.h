#pragma once
// The one exception type for states the rules never expect; its message is the game's own text.
#include <cstdint>
#include <stdexcept>
#include <string>

class EInternalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "Vnitřní chyba " + Label + "! Restartujte aplikaci a uvědomte autora!"
std::string InternalErrorText(const std::string& Label);

[[noreturn]] void RaiseInternalError(const std::string& Label);
// An array index or a tile number outside its range.
[[noreturn]] void RaiseIndexError(int64_t Index, int64_t Low, int64_t High);
