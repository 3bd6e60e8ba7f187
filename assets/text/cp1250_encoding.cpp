/*
 * Converts UTF-8 text to code page 1250 one character at a time and counts characters for length
 * checks. The decoder moves a position along the text; printable ASCII is copied as it is, and
 * other characters are looked up in a table. The first character that fails ends the conversion,
 * and the output so far is dropped.
 */
#include "cp1250_encoding.h"

#include <cstdint>

namespace brumo_text {
namespace {

struct Mapping {
  char32_t code;
  unsigned char byte;
};

// Holds ready-made accented letters, so a plain letter followed by a combining accent is refused.
// A new character needs just a row here.
constexpr Mapping kTable[] = {
    {U'Á', 0xC1}, {U'á', 0xE1}, {U'Č', 0xC8}, {U'č', 0xE8}, {U'Ď', 0xCF}, {U'ď', 0xEF},
    {U'É', 0xC9}, {U'é', 0xE9}, {U'Ě', 0xCC}, {U'ě', 0xEC}, {U'Í', 0xCD}, {U'í', 0xED},
    {U'Ň', 0xD2}, {U'ň', 0xF2}, {U'Ó', 0xD3}, {U'ó', 0xF3}, {U'Ř', 0xD8}, {U'ř', 0xF8},
    {U'Š', 0x8A}, {U'š', 0x9A}, {U'Ť', 0x8D}, {U'ť', 0x9D}, {U'Ú', 0xDA}, {U'ú', 0xFA},
    {U'Ů', 0xD9}, {U'ů', 0xF9}, {U'Ý', 0xDD}, {U'ý', 0xFD}, {U'Ž', 0x8E}, {U'ž', 0x9E},
    {U'Ä', 0xC4}, {U'ä', 0xE4}, {U'Ô', 0xD4}, {U'ô', 0xF4}, {U'Ľ', 0xBC}, {U'ľ', 0xBE},
    {U'Ĺ', 0xC5}, {U'ĺ', 0xE5}, {U'Ŕ', 0xC0}, {U'ŕ', 0xE0},
    {U'„', 0x84}, {U'“', 0x93}, {U'”', 0x94}, {U'‚', 0x82}, {U'‘', 0x91}, {U'’', 0x92},
    {U'–', 0x96}, {U'—', 0x97}, {U'…', 0x85}, {U'\u00A0', 0xA0}, {U'°', 0xB0}, {U'§', 0xA7},
    {U'«', 0xAB}, {U'»', 0xBB},
};

// Decodes one character at `pos` and advances it; false on malformed input.
bool NextCharacter(const std::string& text, size_t& pos, char32_t& code) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  int extra;
  if (lead < 0x80) {
    code = lead;
    extra = 0;
  } else if ((lead & 0xE0) == 0xC0) {
    code = lead & 0x1F;
    extra = 1;
  } else if ((lead & 0xF0) == 0xE0) {
    code = lead & 0x0F;
    extra = 2;
  } else if ((lead & 0xF8) == 0xF0) {
    code = lead & 0x07;
    extra = 3;
  } else {
    return false;
  }
  // Refuses a character cut off by the end of the text. On failure pos stays where it was.
  if (pos + extra >= text.size()) return false;
  for (int i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return false;
    // Each following byte adds six bits: č is C4 8D, so 0x04 shifted by six, with 0x0D added,
    // gives 0x10D.
    code = (code << 6) | (next & 0x3F);
  }
  pos += extra + 1;
  return true;
}

}  // namespace

std::optional<std::string> ToCp1250(const std::string& utf8, std::string& bad) {
  std::string out;
  for (size_t pos = 0; pos < utf8.size();) {
    // Kept so that the message can quote the character's original bytes.
    const size_t start = pos;
    char32_t code;
    if (!NextCharacter(utf8, pos, code)) {
      bad = "malformed UTF-8";
      return std::nullopt;
    }
    if (code >= 0x20 && code < 0x7F) {
      out.push_back(static_cast<char>(code));
      continue;
    }
    bool found = false;
    for (const Mapping& m : kTable) {
      if (m.code == code) {
        out.push_back(static_cast<char>(m.byte));
        found = true;
        break;
      }
    }
    if (!found) {
      bad = code < 0x20 || code == 0x7F ? "a control character"
                                        : std::string("'").append(utf8, start, pos - start).append("' is not in the code page 1250 table");
      return std::nullopt;
    }
  }
  return out;
}

// Counts the bytes that begin a character, skipping those of the form 10xxxxxx: "Čaj" has four
// bytes and counts as 3. The text is not checked for validity.
size_t CharacterCount(const std::string& utf8) {
  size_t count = 0;
  for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
  return count;
}

}  // namespace brumo_text
