#include "platform/name_match.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

// The Czech capitals, all two bytes long in UTF-8, with their small letters.
constexpr std::array<std::pair<std::string_view, std::string_view>, 15> CzechCapitals = {{
    {"Á", "á"}, {"Č", "č"}, {"Ď", "ď"}, {"É", "é"}, {"Ě", "ě"},
    {"Í", "í"}, {"Ň", "ň"}, {"Ó", "ó"}, {"Ř", "ř"}, {"Š", "š"},
    {"Ť", "ť"}, {"Ú", "ú"}, {"Ů", "ů"}, {"Ý", "ý"}, {"Ž", "ž"},
}};

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Position after the UTF-8 character that starts at Pos.
size_t NextCharacter(const std::string& Text, size_t Pos) {
  ++Pos;
  while (Pos < Text.size() && IsContinuationByte(Text[Pos])) ++Pos;
  return Pos;
}

// Whether what is left of the pattern matches once the name is used up.
bool MatchesEmpty(std::string_view Rest) {
  size_t Stars = 0;
  while (Stars < Rest.size() && Rest[Stars] == '*') ++Stars;
  Rest.remove_prefix(Stars);
  if (Rest.substr(0, 2) == ".*") Rest.remove_prefix(1);
  return Rest.find_first_not_of('*') == std::string_view::npos;
}

}  // namespace

std::string FoldCase(const std::string& Name) {
  std::string Folded;
  Folded.reserve(Name.size());
  for (size_t Pos = 0; Pos < Name.size();) {
    const char c = Name[Pos];
    if (c >= 'A' && c <= 'Z') {
      Folded += static_cast<char>(c - 'A' + 'a');
      ++Pos;
      continue;
    }
    bool Replaced = false;
    for (const auto& [Capital, Small] : CzechCapitals) {
      if (std::string_view(Name).substr(Pos, Capital.size()) == Capital) {
        Folded += Small;
        Pos += Capital.size();
        Replaced = true;
        break;
      }
    }
    if (!Replaced) Folded += Name[Pos++];
  }
  return Folded;
}

bool MatchesPattern(const std::string& Pattern, const std::string& Name) {
  const std::string P = FoldCase(Pattern);
  const std::string N = FoldCase(Name);
  constexpr size_t None = std::string::npos;
  size_t p = 0, n = 0;
  size_t StarAt = None, StarName = 0;  // last "*" seen and where its run ends in the name
  while (n < N.size()) {
    if (p < P.size() && P[p] == '*') {
      StarAt = p++;
      StarName = n;
    } else if (p < P.size() && P[p] == '?') {
      ++p;
      n = NextCharacter(N, n);
    } else if (p < P.size() && P[p] == N[n]) {
      ++p;
      ++n;
    } else if (StarAt != None) {
      p = StarAt + 1;
      StarName = NextCharacter(N, StarName);
      n = StarName;
    } else {
      return false;
    }
  }
  return MatchesEmpty(std::string_view(P).substr(p));
}
