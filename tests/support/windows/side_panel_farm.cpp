/*
 * Writes a small, fully known farm straight into the global State; fields not set here stay as the
 * caller left them.
 */
#include "support/windows/side_panel_farm.h"

#include "state/buildings/registry.h"
#include "state/game_state.h"
#include "state/kinds.h"

void SetUpSidePanelFarm() {
  State.PriceIndex = 100;
  State.Money = 100000;
  State.Year = 1;
  State.Season = ssSpring;
  State.CurrentPlot = 1;
  State.PlotCount = 1;
  // Prices differ by kind, so a mixed-up kind shows: kind 2 costs 5200, 1200 and 520.
  for (int Kind = 0; Kind < AnimalKindCount; ++Kind) {
    State.AnimalMalePrice[Kind] = 5000 + 100 * Kind;
    State.AnimalFemalePrice[Kind] = 1000 + 100 * Kind;
    State.AnimalYoungPrice[Kind] = 500 + 10 * Kind;
  }
  for (int Kind = 0; Kind <= bkTemple; ++Kind) {
    State.SmallBuildingPrice[Kind] = 10000 + 1000 * Kind;
    State.LargeBuildingPrice[Kind] = 80000 + 1000 * Kind;
  }
  AddBuilding(bkHouse, 100, 0, 0, 0, 18, 1, 0);
}
