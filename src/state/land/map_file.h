#pragma once
// Plot maps on disk: 192 bytes, the terrain codes of tiles 1..192 in row order, no header.
// The working map of plot n is "Save\Workdir\Mapa" + n + ".sav".
#include <array>
#include <cstdint>
#include <string>

inline constexpr size_t MapFileSize = 192;
using TMapBytes = std::array<uint8_t, MapFileSize>;

std::string WorkingMapFileName(int Plot);

// Reads the map into TerrainMap, redraws the map view and logs. A file shorter than 192 bytes, or
// one holding a byte that is no terrain code (above 35), is refused with EInOutError and leaves
// TerrainMap as it was. CurrentPlot is the caller's business.
void LoadMapFile(const std::string& FileName);
// Full = false: writes TerrainMap to FileName. Full = true: FileName is "Save\" + position +
// "\mapa"; every plot's working map is copied to FileName + n + ".sav" with the save page's
// progress shown, and plot 1 is current afterwards.
void SaveMapFile(const std::string& FileName, bool Full);

// The first 192 bytes of a map file, each checked to be a terrain code; a shorter file or another
// byte is refused with EInOutError. Nothing is logged.
TMapBytes ReadMapBytes(const std::string& FileName);
// The log lines of a map read and of a map written.
void LogMapLoaded(const std::string& FileName);
void LogMapSaved(const std::string& FileName, bool Full);

// Leaves the current plot (its map goes back to its working file) and shows Plot.
void SwitchToPlot(uint8_t Plot);
