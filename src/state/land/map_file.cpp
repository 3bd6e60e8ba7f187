/*
 * Moves plot maps between disk and State.TerrainMap, which holds one plot at a time. The shown
 * plot's map must therefore be written to its working file before another is loaded over it, as
 * both the plot switch and the full save do. Reading validates into a separate buffer first, so a
 * refused file cannot leave a half-changed map.
 */
#include "state/land/map_file.h"

#include <vector>

#include "platform/files.h"
#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/files/logged_names.h"
#include "state/log.h"
#include "state/land/terrain.h"
#include "state/screen_door.h"

namespace {

void WriteMap(const std::string& FileName, int ProgressPlot) {
  TTypedFile File(FileName, 1, TTypedFile::TMode::Write);
  for (int Tile = 1; Tile <= TileCount; ++Tile) {
    File.WriteRecord(&State.TerrainMap[Tile]);
    // Scaled by plot with integer division: with two plots, plot 1 ends at 192 * 1 / 2 = 96 and
    // plot 2 at 192.
    SetSaveProgress(Tile * ProgressPlot / State.PlotCount);
  }
  File.Close();
}

// A failing write never leaves a truncated map.
void WriteMapInPlace(const std::string& FileName) {
  ReplaceFileBytes(FileName, std::vector<uint8_t>(State.TerrainMap.begin(), State.TerrainMap.end()));
}

void SaveWholeGameMaps(const std::string& FileName) {
  // The loop reloads every plot from its working file, so unsaved terrain of the shown plot has to
  // be there first.
  SaveMapFile(WorkingMapFileName(State.CurrentPlot), false);
  for (int Plot = 1; Plot <= State.PlotCount; ++Plot) {
    LoadMapFile(WorkingMapFileName(Plot));
    WriteMap(FileName + IntToStr(Plot) + ".sav", Plot);
  }
  LoadMapFile(WorkingMapFileName(1));
  State.CurrentPlot = 1;
}

}  // namespace

std::string WorkingMapFileName(int Plot) { return "Save\\Workdir\\Mapa" + IntToStr(Plot) + ".sav"; }

TMapBytes ReadMapBytes(const std::string& FileName) {
  const std::vector<uint8_t> Bytes = ReadFileBytes(FileName);
  // A longer file is accepted and its extra bytes are ignored.
  if (Bytes.size() < MapFileSize)
    throw EInOutError("Mapa " + FileName + " je příliš krátká (" + IntToStr(Bytes.size()) +
                      " bajtů místo 192).");
  // A byte that is no terrain code would be drawn and named as one: the map is damaged.
  TMapBytes Map;
  for (size_t i = 0; i < MapFileSize; ++i) {
    // Codes 34 and 35 still pass; 36 is the first one refused.
    if (Bytes[i] > tcLastValid)
      throw EInOutError("Mapa " + FileName + " je poškozená: políčko " + IntToStr(i + 1) +
                        " má neplatný kód " + IntToStr(Bytes[i]) + ".");
    Map[i] = Bytes[i];
  }
  return Map;
}

void LogMapLoaded(const std::string& FileName) { WriteLog("Nahrána mapa ze soboru " + FileName); }

void LogMapSaved(const std::string& FileName, bool Full) {
  WriteLog("Uložena mapa do soboru " + LoggedFileName(FileName) + " celkové uložení: " + (Full ? "ano" : "ne"));
}

void LoadMapFile(const std::string& FileName) {
  // Throws before TerrainMap is touched; Map counts from 0 and tiles from 1.
  const TMapBytes Map = ReadMapBytes(FileName);
  for (int Tile = 1; Tile <= TileCount; ++Tile) State.TerrainMap[Tile] = Map[Tile - 1];
  ReDrawMap();
  LogMapLoaded(FileName);
}

void SaveMapFile(const std::string& FileName, bool Full) {
  if (Full) {
    // Calls back into SaveMapFile with Full false, so the working map gets its own log line before
    // this one.
    SaveWholeGameMaps(FileName);
  } else {
    WriteMapInPlace(FileName);
  }
  LogMapSaved(FileName, Full);
}

void SwitchToPlot(uint8_t Plot) {
  SaveMapFile(WorkingMapFileName(State.CurrentPlot), false);
  const uint8_t Left = State.CurrentPlot;
  // Set ahead of the load because LoadMapFile redraws the map; a refused file puts the old number
  // back.
  State.CurrentPlot = Plot;
  try {
    LoadMapFile(WorkingMapFileName(Plot));
  } catch (const EInOutError&) {
    State.CurrentPlot = Left;  // its terrain is still the one shown
    throw;
  }
}
