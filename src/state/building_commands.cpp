// Map commands 5..28: buying a small or a large building.
#include "state/buildings.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/map_command.h"
#include "state/map_command_parts.h"
#include "state/money.h"
#include "state/placement.h"

namespace {

// What a new bought building still lacks, and its free places (its full capacity).
struct TNeeds {
  uint8_t Electricity, Water, Staff;
  uint16_t FreePlaces;
};

// Starts from a small building's needs, one unit of each, lets the stations and the dormitory
// replace them, and scales last, so a need of 0 stays 0 in the large size. A large dormitory ends
// with 20 electricity, 20 water and no staff.
TNeeds NeedsOfNewBuilding(uint8_t SmallKind, bool Large) {
  TNeeds Needs{1, 1, 1, static_cast<uint16_t>(SmallCapacity(SmallKind))};
  // Staff is the one need left to a station, so IsWorking holds for it as soon as its staff is
  // assigned.
  if (SmallKind == bkPowerStation || SmallKind == bkWaterworks) Needs.Electricity = Needs.Water = 0;
  if (SmallKind == bkDormitory) Needs = {2, 2, 0, Needs.FreePlaces};
  if (Large) {
    Needs.Electricity = static_cast<uint8_t>(Needs.Electricity * 10);
    Needs.Water = static_cast<uint8_t>(Needs.Water * 10);
    Needs.Staff = static_cast<uint8_t>(Needs.Staff * 5);
    Needs.FreePlaces = static_cast<uint16_t>(Needs.FreePlaces * LargeCapacityFactor);
  }
  return Needs;
}

// Makes no checks of its own: the callers must have tested the ground and the religion, because
// the price is charged at once.
void PlaceBoughtBuilding(uint8_t SmallKind, bool Large, uint8_t Tile) {
  const int32_t Price =
      Large ? State.LargeBuildingPrice[SmallKind] : State.SmallBuildingPrice[SmallKind];
  AddMoney(mkDwellings, -Price);
  State.CompanyValue += Price;
  const TNeeds Needs = NeedsOfNewBuilding(SmallKind, Large);
  // Prices and needs are looked up by the small kind; only the stored record carries the offset
  // that marks the large size.
  const uint8_t Kind = Large ? SmallKind + LargeKindOffset : SmallKind;
  AddBuilding(Kind, 100, Needs.Electricity, Needs.Water, Needs.Staff, Tile, State.CurrentPlot,
              Needs.FreePlaces);
  // BuildGift reads mcNone as the sign that the building stands, so this belongs on the successful
  // path alone.
  State.MapCommand = mcNone;
}

// The texts speak of the ground even when a building stands in the way.
void RefuseBuilding(uint8_t SmallKind, bool PlacementFits) {
  if (SmallKind == bkWaterworks)
    return RefuseTerrain("Nelze postavit budovu. Na každém políčku musí být voda.");
  if (SmallKind == bkTemple && PlacementFits)
    return RefuseTerrain("Nemůžeš stavět chrámy, když nevyznáváš žádné náboženství.");
  RefuseTerrain("Nelze postavit budovu. Na každém políčku musí být tráva.");
}

bool ReligionFits(uint8_t SmallKind) {
  return SmallKind != bkTemple || ReligionHasTemples(State.Religion);
}

}  // namespace

void BuildSmallBuilding(uint8_t Kind, TWorkingBlock& Block) {
  const bool TileFree = FindBuildingAt(Block.Tile, false) == ocFree;
  const bool GroundFits =
      Kind == bkWaterworks ? IsWater(Block.Centre()) : IsGrass(Block.Centre());
  if (TileFree && GroundFits && ReligionFits(Kind)) {
    PlaceBoughtBuilding(Kind, false, Block.Tile);
    WriteLog("Postavena malá budova");
    return;
  }
  RefuseBuilding(Kind, GroundFits);
}

void BuildLargeBuilding(uint8_t Kind, TWorkingBlock& Block) {
  // A tile at the edge has no full block of neighbours, so it is refused before the placement
  // test.
  if (!Block.Inner) return RefuseTerrain("Nelze postavit budovu nebo její část mimo mapu.");
  const bool PlacementFits = CanPlaceLargeBuilding(Block.Tile, Kind == bkWaterworks);
  if (PlacementFits && ReligionFits(Kind)) {
    PlaceBoughtBuilding(Kind, true, Block.Tile);
    WriteLog("Postavena velká budova");
    return;
  }
  RefuseBuilding(Kind, PlacementFits);
}
