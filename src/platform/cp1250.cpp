#include "platform/cp1250.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

// Unicode code points of bytes 0x80..0xFF. The five bytes the code page leaves unassigned
// (0x81, 0x83, 0x88, 0x90, 0x98) map to the C1 controls of the same number, so that any
// file read and written back keeps its bytes.
constexpr std::array<char32_t, 128> HighHalf = {
    // 0x80
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    // 0x90
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    // 0xA0
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    // 0xB0
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    // 0xC0
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    // 0xD0
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    // 0xE0
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    // 0xF0
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

constexpr char Unencodable = '?';

// The byte of each code point below LastEncodable + 1 that the code page has (0: none); every log
// line is encoded, so no search through the table per letter.
constexpr char32_t LastEncodable = 0x2122;
constexpr std::array<uint8_t, LastEncodable + 1> EncodingTable = [] {
  std::array<uint8_t, LastEncodable + 1> Table{};
  for (size_t i = 0; i < HighHalf.size(); ++i) Table[HighHalf[i]] = static_cast<uint8_t>(0x80 + i);
  return Table;
}();

std::optional<char> EncodeCodePoint(char32_t CodePoint) {
  if (CodePoint < 0x80) return static_cast<char>(CodePoint);
  if (CodePoint > LastEncodable || EncodingTable[CodePoint] == 0) return std::nullopt;
  return static_cast<char>(EncodingTable[CodePoint]);
}

void AppendUtf8(std::string& Out, char32_t CodePoint) {
  if (CodePoint < 0x80) {
    Out += static_cast<char>(CodePoint);
  } else if (CodePoint < 0x800) {
    Out += static_cast<char>(0xC0 | (CodePoint >> 6));
    Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
  } else {
    Out += static_cast<char>(0xE0 | (CodePoint >> 12));
    Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
  }
}

// Decodes one well-formed UTF-8 sequence at Pos and moves Pos past it; on a malformed or cut
// sequence moves Pos past the first byte only and gives nothing.
std::optional<char32_t> DecodeUtf8(const std::string& Text, size_t& Pos) {
  const auto Byte = [&](size_t i) { return static_cast<uint8_t>(Text[i]); };
  const uint8_t Lead = Byte(Pos);
  size_t Length;
  char32_t CodePoint;
  char32_t Smallest;
  if (Lead < 0x80) {
    ++Pos;
    return Lead;
  } else if ((Lead & 0xE0) == 0xC0) {
    Length = 2, CodePoint = Lead & 0x1F, Smallest = 0x80;
  } else if ((Lead & 0xF0) == 0xE0) {
    Length = 3, CodePoint = Lead & 0x0F, Smallest = 0x800;
  } else if ((Lead & 0xF8) == 0xF0) {
    Length = 4, CodePoint = Lead & 0x07, Smallest = 0x10000;
  } else {
    ++Pos;
    return std::nullopt;
  }
  if (Pos + Length > Text.size()) {
    ++Pos;
    return std::nullopt;
  }
  for (size_t i = 1; i < Length; ++i) {
    if ((Byte(Pos + i) & 0xC0) != 0x80) {
      ++Pos;
      return std::nullopt;
    }
    CodePoint = (CodePoint << 6) | (Byte(Pos + i) & 0x3F);
  }
  const bool Surrogate = CodePoint >= 0xD800 && CodePoint <= 0xDFFF;
  if (CodePoint < Smallest || CodePoint > 0x10FFFF || Surrogate) {
    ++Pos;
    return std::nullopt;
  }
  Pos += Length;
  return CodePoint;
}

}  // namespace

void AppendCp1250(std::string& Out, const std::string& Utf8) {
  // Every character, and every malformed byte, becomes one byte: the result is never longer.
  const size_t Start = Out.size();
  Out.resize(Start + Utf8.size());
  char* Next = Out.data() + Start;
  const size_t Size = Utf8.size();
  for (size_t Pos = 0; Pos < Size;) {
    // Most of every log line: eight plain ASCII bytes at a time, then one.
    uint64_t Eight;
    if (Pos + sizeof Eight <= Size) {
      std::memcpy(&Eight, Utf8.data() + Pos, sizeof Eight);
      if ((Eight & 0x8080808080808080u) == 0) {
        std::memcpy(Next, &Eight, sizeof Eight);
        Next += sizeof Eight;
        Pos += sizeof Eight;
        continue;
      }
    }
    const auto Lead = static_cast<uint8_t>(Utf8[Pos]);
    if (Lead < 0x80) {
      *Next++ = Utf8[Pos++];
      continue;
    }
    // The Czech letters: two bytes, never overlong from 0xC2 on.
    if (Lead >= 0xC2 && Lead <= 0xDF && Pos + 1 < Size && (static_cast<uint8_t>(Utf8[Pos + 1]) & 0xC0) == 0x80) {
      const std::optional<char> Encoded = EncodeCodePoint(char32_t(Lead & 0x1F) << 6 | (Utf8[Pos + 1] & 0x3F));
      *Next++ = Encoded.value_or(Unencodable);
      Pos += 2;
      continue;
    }
    const std::optional<char32_t> CodePoint = DecodeUtf8(Utf8, Pos);
    const std::optional<char> Encoded = CodePoint ? EncodeCodePoint(*CodePoint) : std::nullopt;
    *Next++ = Encoded.value_or(Unencodable);
  }
  Out.resize(static_cast<size_t>(Next - Out.data()));
}

std::string Utf8ToCp1250(const std::string& Utf8) {
  std::string Result;
  AppendCp1250(Result, Utf8);
  return Result;
}

std::string Cp1250ToUtf8(const std::string& Cp1250) {
  std::string Result;
  Result.reserve(Cp1250.size() * 2);
  for (const char c : Cp1250) {
    const auto Byte = static_cast<uint8_t>(c);
    AppendUtf8(Result, Byte < 0x80 ? Byte : HighHalf[Byte - 0x80]);
  }
  return Result;
}

bool HoldsOnlyCp1250(const std::string& Utf8) {
  for (size_t Pos = 0; Pos < Utf8.size();) {
    const std::optional<char32_t> CodePoint = DecodeUtf8(Utf8, Pos);
    if (!CodePoint || !EncodeCodePoint(*CodePoint)) return false;
  }
  return true;
}

std::string KeepCp1250Characters(const std::string& Utf8) {
  std::string Result;
  for (size_t Pos = 0; Pos < Utf8.size();) {
    const std::optional<char32_t> CodePoint = DecodeUtf8(Utf8, Pos);
    const bool Control = CodePoint && (*CodePoint < 0x20 || (*CodePoint >= 0x7F && *CodePoint <= 0x9F));
    if (CodePoint && !Control && EncodeCodePoint(*CodePoint)) AppendUtf8(Result, *CodePoint);
  }
  return Result;
}
