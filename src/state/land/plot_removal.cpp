/*
 * Drops the shown plot by copying later maps down through TerrainMap, renumbering buildings and
 * reloading plot 1.
 */
#include "state/land/plot_removal.h"

#include <cstdint>

#include "platform/files.h"
#include "state/game_state.h"
#include "state/land/map_file.h"

bool RemoveShownPlot() {
  const uint8_t Removed = State.CurrentPlot;
  if (State.PlotCount < 2 || Removed < 1 || Removed > State.PlotCount) return false;
  // Must ascend, so that each map is read before its file is overwritten: removing 2 of 4 copies 3
  // to 2, then 4 to 3.
  for (int Plot = Removed; Plot < State.PlotCount; ++Plot) {
    LoadMapFile(WorkingMapFileName(Plot + 1));
    SaveMapFile(WorkingMapFileName(Plot), false);
  }
  // Each building stays on its own land.
  for (int32_t Index = 0; Index < State.Buildings.Count(); ++Index) {
    uint8_t& Plot = State.Buildings[Index].Plot;
    if (Plot > Removed) --Plot;
  }
  // After the shift the last number is surplus; PlotCount must still hold the old count here.
  DeleteFile(WorkingMapFileName(State.PlotCount));
  --State.PlotCount;
  State.CurrentPlot = 1;
  LoadMapFile(WorkingMapFileName(1));
  return true;
}

bool MaySellShownPlot() {
  if (State.PlotCount < 2) return false;
  for (const TBuilding& Building : State.Buildings)
    if (Building.Plot == State.CurrentPlot) return false;
  return true;
}
