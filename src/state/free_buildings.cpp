#include "state/free_buildings.h"

// Placeholders until the starting and gift buildings are built: the commands do nothing yet,
// so the map command's tail runs alone.
void ApplyInitialConstruction(TWorkingBlock&) {}
void ApplyFreeBuildingCommand(TWorkingBlock&) {}
