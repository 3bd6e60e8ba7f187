#include "platform/cp1250.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

struct TLetter {
  const char* Utf8;
  unsigned char Byte;
};

// The letters of Czech texts with their code page 1250 bytes.
const std::vector<TLetter> CzechLetters = {
    {"á", 0xE1}, {"č", 0xE8}, {"ď", 0xEF}, {"é", 0xE9}, {"ě", 0xEC}, {"í", 0xED}, {"ň", 0xF2}, {"ó", 0xF3},
    {"ř", 0xF8}, {"š", 0x9A}, {"ť", 0x9D}, {"ú", 0xFA}, {"ů", 0xF9}, {"ý", 0xFD}, {"ž", 0x9E},
    {"Á", 0xC1}, {"Č", 0xC8}, {"Ď", 0xCF}, {"É", 0xC9}, {"Ě", 0xCC}, {"Í", 0xCD}, {"Ň", 0xD2}, {"Ó", 0xD3},
    {"Ř", 0xD8}, {"Š", 0x8A}, {"Ť", 0x8D}, {"Ú", 0xDA}, {"Ů", 0xD9}, {"Ý", 0xDD}, {"Ž", 0x8E},
};

TEST(Cp1250Test, CzechLettersBothWays) {
  for (const TLetter& Letter : CzechLetters) {
    const std::string Byte(1, static_cast<char>(Letter.Byte));
    EXPECT_EQ(Utf8ToCp1250(Letter.Utf8), Byte) << Letter.Utf8;
    EXPECT_EQ(Cp1250ToUtf8(Byte), Letter.Utf8) << Letter.Utf8;
  }
}

TEST(Cp1250Test, OtherCharactersOfTheCodePage) {
  const std::vector<TLetter> Others = {
      {"€", 0x80}, {"„", 0x84}, {"…", 0x85}, {"“", 0x93}, {"–", 0x96}, {"—", 0x97}, {"™", 0x99},
      {"\u00A0", 0xA0}, {"Ł", 0xA3}, {"§", 0xA7}, {"°", 0xB0}, {"ä", 0xE4}, {"ß", 0xDF}, {"ő", 0xF5},
      {"˙", 0xFF},
  };
  for (const TLetter& Letter : Others) {
    EXPECT_EQ(Utf8ToCp1250(Letter.Utf8), std::string(1, static_cast<char>(Letter.Byte))) << Letter.Utf8;
  }
}

TEST(Cp1250Test, EveryByteSurvivesTheRoundTrip) {
  std::set<std::string> Decoded;
  for (int Byte = 0; Byte < 256; ++Byte) {
    const std::string Original(1, static_cast<char>(Byte));
    const std::string Utf8 = Cp1250ToUtf8(Original);
    EXPECT_EQ(Utf8ToCp1250(Utf8), Original) << "byte " << Byte;
    Decoded.insert(Utf8);
  }
  EXPECT_EQ(Decoded.size(), 256u);  // no two bytes decode alike
}

TEST(Cp1250Test, WholeSentence) {
  const std::string Sentence = "Příliš žluťoučký kůň úpěl ďábelské ódy. ŤUĎĚ!";
  EXPECT_EQ(Cp1250ToUtf8(Utf8ToCp1250(Sentence)), Sentence);
  EXPECT_EQ(Utf8ToCp1250(Sentence).size(), 45u);  // one byte per character
}

struct TBadCase {
  const char* Input;
  const char* Expected;
};

TEST(Cp1250Test, UnencodableAndInvalidInputBecomesQuestionMarks) {
  const std::vector<TBadCase> Cases = {
      {"→", "?"},                   // U+2192 not in the code page
      {"ñ", "?"},                   // Latin-1 letter the code page lacks
      {"漢字", "??"},
      {"a😀b", "a?b"},              // four-byte sequence is one character
      {"\xC3", "?"},                // cut off at the end
      {"\x80", "?"},                // stray continuation byte
      {"\xC0\xAF", "??"},           // overlong "/"
      {"\xED\xA0\x80", "???"},      // surrogate
      {"\xF5\x80\x80\x80", "????"}, // beyond U+10FFFF
      {"a\xE2\x82" "b", "a??b"},    // cut sequence in the middle
      {"\xFF\xFE", "??"},
      {"Statek U L\xC3" "b", "Statek U L?b"},       // a two-byte lead without its second byte
      {"Statek U L\xC2\x80" "py", "Statek U L?py"},  // U+0080 has no byte
  };
  for (const TBadCase& Case : Cases) EXPECT_EQ(Utf8ToCp1250(Case.Input), Case.Expected) << Case.Input;
}

}  // namespace

TEST(Cp1250Test, WhatTheCodePageHoldsAndWhatATypedNameKeeps) {
  struct TCase {
    const char* Input;
    bool HoldsOnly;
    const char* Kept;
  };
  const TCase Cases[] = {
      {"Jiří Novák", true, "Jiří Novák"},
      {"Statek\xC2\xA0U Lípy", true, "Statek\xC2\xA0U Lípy"},  // the no-break space is in the code page
      {"", true, ""},
      {"名前", false, ""},
      {"Petr ñ→", false, "Petr "},
      {"a\xFF" "b", false, "ab"},       // not UTF-8
      {"a\tb\xC2\x81" "c", true, "abc"},  // controls the code page holds, but no name keeps them
  };
  for (const TCase& Case : Cases) {
    EXPECT_EQ(HoldsOnlyCp1250(Case.Input), Case.HoldsOnly) << Case.Input;
    EXPECT_EQ(KeepCp1250Characters(Case.Input), Case.Kept) << Case.Input;
  }
}
