// Map command 0 of a new game: the house and the four small buildings placed by five clicks.
#include <array>

#include "platform/rtl.h"
#include "state/buildings/registry.h"
#include "state/buildings/free_buildings.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/land/placement.h"
#include "state/land/terrain.h"
#include "state/screen_door.h"

namespace {

struct TStartingBuilding {
  uint8_t Kind;
  uint16_t FreePlaces;  // the capacity less the 20 hens, 20 rabbits and one worker of a new game
  const char* Log;
  const char* NextPrompt;  // nullptr: the prompt line goes away
};

// In the order of placement; InitialBuildingsLeft counts down from 5 through them.
constexpr std::array<TStartingBuilding, 5> StartingBuildings{{
    {bkHouse, 0, "Postaven dům", "Klikněte na místo na mapě, kam chcete postavit malý kurník"},
    {bkHenHouse, 30, "Postaven malý kurník",
     "Klikněte na místo na mapě, kam chcete postavit malou králíkárnu"},
    {bkRabbitHutch, 30, "Postavena malá králíkarna",
     "Klikněte na místo na mapě, kam chcete postavit malé ubytovny"},
    {bkDormitory, 2, "Postavena malá ubytovna",
     "Klikněte na místo na mapě, kam chcete postavit malý sklad"},
    {bkWarehouse, 1000, "Postaven malý sklad", nullptr},
}};

bool SiteFits(const TStartingBuilding& Building, const TWorkingBlock& Block) {
  if (Building.Kind == bkHouse) return CanPlaceLargeBuilding(Block.Tile, false);
  return IsGrass(Block.Centre()) && FindBuildingAt(Block.Tile, false) == ocFree;
}

// The house stands for good; the small ones start somewhere between half and fully sound.
uint8_t StartingStability(const TStartingBuilding& Building) {
  return Building.Kind == bkHouse ? 100 : static_cast<uint8_t>(50 + Random(51));
}

void PlaceStartingBuilding(const TStartingBuilding& Building, uint8_t Tile) {
  AddBuilding(Building.Kind, StartingStability(Building), 0, 0, 0, Tile, 1, Building.FreePlaces);
  WriteLog(Building.Log);
  if (Building.NextPrompt)
    ShowPlacementPrompt(Building.NextPrompt);
  else
    HidePlacementPrompt();
  --State.InitialBuildingsLeft;
}

}  // namespace

void ApplyInitialConstruction(TWorkingBlock& Block) {
  if (SidePanelEnabled()) return;
  const uint8_t Left = State.InitialBuildingsLeft;
  if (Left == 0 || Left > StartingBuildings.size()) return;
  const TStartingBuilding& Next = StartingBuildings[StartingBuildings.size() - Left];
  if (!SiteFits(Next, Block)) return;
  PlaceStartingBuilding(Next, Block.Tile);
  if (State.InitialBuildingsLeft > 0) return;
  WriteLog("Ukončeny počáteční stavby");
  HandOverGameControls();
}
