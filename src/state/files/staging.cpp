/*
 * Builds a complete position in a local copy of the running state, so an error at any file leaves
 * the running game untouched.
 */
#include "state/files/staging.h"

#include "platform/rtl.h"
#include "state/files/names.h"
#include "state/files/state_files/state_file_io.h"
#include "state/files/state_files/state_files.h"

namespace {

// Needs both the buildings and PlotCount loaded, so it can run only after all state files. With 3
// plots owned, a building on plot 4 refuses the position.
void CheckBuildingPlots(const std::string& Folder, const TGameState& Staged) {
  for (const TBuilding& Building : Staged.Buildings)
    if (Building.Plot > Staged.PlotCount)
      RefuseStateFile(Folder + "\\buildings.sav", "budova stojí na pozemku č." + IntToStr(Building.Plot) +
                                                      ", pozemků je " + IntToStr(Staged.PlotCount));
}

}  // namespace

TStagedPosition StagePosition(const std::string& Folder, const TGameState& Base) {
  TStagedPosition Staged{Base, {}};
  for (std::vector<uint16_t>& Items : Staged.State.NewsLists) Items.assign(1, 0);
  Staged.State.Buildings.Create();

  for (const TStateFile& File : StateFiles) File.Load(Folder + "\\" + File.Name, Staged.State);
  CheckBuildingPlots(Folder, Staged.State);
  // PlotCount here is the loaded one, so the maps must follow the state files. Plot 1 lands in
  // Maps[0].
  for (int Plot = 1; Plot <= Staged.State.PlotCount; ++Plot)
    Staged.Maps.push_back(ReadPositionMap(PositionMapFileName(Folder, Plot)));
  return Staged;
}
