/*
 * Fills the one terrain map for each plot in turn and saves it, then refills it for the plot
 * shown.
 */
#include "support/working_plots.h"

#include "state/files/save_folders.h"
#include "state/game_state.h"
#include "state/land/map_file.h"

void WriteWorkingPlots(uint8_t Count, uint8_t Shown) {
  EnsureSaveFolders();
  State.PlotCount = Count;
  for (uint8_t Plot = 1; Plot <= Count; ++Plot) {
    State.TerrainMap.Fill(Plot);
    SaveMapFile(WorkingMapFileName(Plot), false);
  }
  State.CurrentPlot = Shown;
  State.TerrainMap.Fill(Shown);
}
