#pragma once
// A saved position as one input of the position fuzzer: its files in order, each a code naming
// it (the eleven state files, then the maps of plots 1 up), four bytes of length (little-endian)
// and its bytes. Any bytes read as some archive: an unknown code is skipped, a length past the
// end is cut short, so a mutated input still names whole files.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TArchivedFile {
  uint8_t Code = 0;
  std::string Bytes;
};

// Plot maps an archive may name: plots 1 up to this.
inline constexpr int ArchivedPlotMaps = 16;

// The file name a code stands for ("animals.sav" .. "other2.sav", "mapa1.sav" ..), or "" for none.
std::string ArchivedFileName(uint8_t Code);

std::vector<TArchivedFile> ParseArchive(const uint8_t* Data, size_t Size);
std::string SerializeArchive(const std::vector<TArchivedFile>& Files);

// The files of a position folder on disk that the game wrote, in code order.
std::vector<TArchivedFile> ReadPositionFolder(const std::string& RealFolder);
