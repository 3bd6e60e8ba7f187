/*
 * Carries out the pending map command on one tile. The surroundings are copied into a working
 * block, one command group works on that copy, and a common tail writes it back and updates the
 * display. A refused command passes through the same tail.
 */
#include "state/land/map_command.h"

#include "platform/rtl.h"
#include "state/buildings/free_buildings.h"
#include "state/game_state.h"
#include "state/log.h"
#include "state/land/map_command_parts.h"
#include "state/screen_door.h"

void RefuseTerrain(const std::string& Text, int Flags) {
  Application->MessageBox(Text, "Terén", Flags);
}

void ApplyMapCommand(uint8_t Tile) {
  CheckTile(Tile);
  WriteLog("Úprava terénu - inicializace");
  TWorkingBlock Block = FillWorkingBlock(Tile);

  const uint8_t Command = State.MapCommand;
  // The tests rely on their ascending order: command 20 is not below 17 but is below 29, so it
  // builds the large building of small kind 20 - 17 = 3.
  if (Command == mcNone)
    ApplyInitialConstruction(Block);
  else if (Command < mcFirstSmallBuild)
    ApplyTerrainCommand(Command, Block);
  else if (Command < mcFirstLargeBuild)
    BuildSmallBuilding(Command - mcFirstSmallBuild, Block);
  else if (Command < mcFirstFreeEmpty)
    BuildLargeBuilding(Command - mcFirstLargeBuild, Block);
  else if (Command <= mcLastFreeStocked)
    ApplyFreeBuildingCommand(Block);

  WriteLog("Úprava terénu - dokončení");
  WriteBackWorkingBlock(Block);
  ShowStatusPanel(2, IntToStr(State.Money));
  ReDrawMap();
  // Held back while starting buildings remain to be placed.
  if (State.InitialBuildingsLeft == 0) RefreshScreen();
}
