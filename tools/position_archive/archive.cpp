/*
 * Packs the files of a saved position into one run of bytes and unpacks them again.
 * ReadPositionFolder collects the files from disk, SerializeArchive joins them and ParseArchive
 * splits them. A file is known by its code alone, which ArchivedFileName turns into a name.
 */
#include "archive.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "state/files/state_files/state_files.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t HeaderSize = 5;
constexpr int CodeCount = StateFileCount + ArchivedPlotMaps;

}  // namespace

std::string ArchivedFileName(uint8_t Code) {
  // State files come first, then maps: code StateFileCount gives "mapa1.sav", and StateFileCount +
  // 15 gives "mapa16.sav".
  if (Code < StateFileCount) return StateFiles[Code].Name;
  if (Code < CodeCount) return "mapa" + std::to_string(Code - StateFileCount + 1) + ".sav";
  return "";
}

std::vector<TArchivedFile> ParseArchive(const uint8_t* Data, size_t Size) {
  std::vector<TArchivedFile> Files;
  for (size_t Pos = 0; Pos + HeaderSize <= Size;) {
    const uint8_t Code = Data[Pos];
    // The loop condition keeps the subtraction from wrapping. A length of 100 with 8 bytes left
    // after the header gives 8. Fewer than five bytes at the end are ignored.
    const size_t Length = std::min<size_t>(uint32_t{Data[Pos + 1]} | uint32_t{Data[Pos + 2]} << 8 |
                                               uint32_t{Data[Pos + 3]} << 16 | uint32_t{Data[Pos + 4]} << 24,
                                           Size - Pos - HeaderSize);
    if (Code < CodeCount)
      Files.push_back({Code, std::string(reinterpret_cast<const char*>(Data + Pos + HeaderSize), Length)});
    // An unknown code still moves on by its whole length, so the next header is found.
    Pos += HeaderSize + Length;
  }
  return Files;
}

std::string SerializeArchive(const std::vector<TArchivedFile>& Files) {
  std::string Out;
  for (const TArchivedFile& File : Files) {
    const uint32_t Length = static_cast<uint32_t>(File.Bytes.size());
    Out += static_cast<char>(File.Code);
    for (int Shift = 0; Shift < 32; Shift += 8) Out += static_cast<char>(Length >> Shift & 0xFF);
    Out += File.Bytes;
  }
  return Out;
}

std::vector<TArchivedFile> ReadPositionFolder(const std::string& RealFolder) {
  std::vector<TArchivedFile> Files;
  for (int Code = 0; Code < CodeCount; ++Code) {
    const fs::path Path = fs::path(RealFolder) / ArchivedFileName(static_cast<uint8_t>(Code));
    // A position need not have every file; a missing one leaves no entry.
    if (!fs::is_regular_file(Path)) continue;
    std::ifstream In(Path, std::ios::binary);
    Files.push_back({static_cast<uint8_t>(Code), std::string(std::istreambuf_iterator<char>(In), {})});
  }
  return Files;
}
