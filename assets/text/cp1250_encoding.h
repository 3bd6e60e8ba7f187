#pragma once
// UTF-8 to code page 1250 for the game's data files: ASCII, the Czech and Slovak letters and
// the typographic marks our texts use. Anything else is refused rather than guessed at.
#include <optional>
#include <string>

namespace brumo_text {

// The CP1250 bytes of a UTF-8 line; none when the line is not valid UTF-8 or holds a character
// outside the table. `bad` then tells what is wrong, naming the first such character.
std::optional<std::string> ToCp1250(const std::string& utf8, std::string& bad);

// Characters in a UTF-8 line (for length limits).
size_t CharacterCount(const std::string& utf8);

}  // namespace brumo_text
