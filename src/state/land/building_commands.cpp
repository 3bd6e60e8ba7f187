// Map commands 5..28: buying a small or a large building.
#include "state/buildings/registry.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/land/map_command.h"
#include "state/land/map_command_parts.h"
#include "state/economy/money.h"
#include "state/land/placement.h"
#include "state/buildings/utility_needs.h"

namespace {

// A new bought building lacks all its utilities and has its full capacity free.
void PlaceBoughtBuilding(uint8_t SmallKind, bool Large, uint8_t Tile) {
  // SmallKind stays in 0..11 for large buildings too, since both price tables are indexed by the
  // small kind; any other value throws.
  const int32_t Price =
      Large ? State.LargeBuildingPrice[SmallKind] : State.SmallBuildingPrice[SmallKind];
  // The price is booked as a negative amount under dwellings, and the same sum then raises the
  // company value.
  AddMoney(mkDwellings, -Price);
  State.CompanyValue += Price;
  // The stored kind carries the size: a large waterworks is 7 + 12 = 19. The utility needs are
  // looked up by this kind, the capacity by the small one.
  const uint8_t Kind = Large ? SmallKind + LargeKindOffset : SmallKind;
  TUtilityNeeds Needs;
  SetUtilityNeeds(Kind, Needs);
  // A small cow barn gets 5 places and a large one 5 * 10 = 50. The largest result, 1000 * 10 =
  // 10000 for a large warehouse, still fits the 16-bit field.
  const int32_t FreePlaces = SmallCapacity(SmallKind) * (Large ? LargeCapacityFactor : 1);
  AddBuilding(Kind, 100, Needs.Electricity, Needs.Water, Needs.Staff, Tile, State.CurrentPlot,
              static_cast<uint16_t>(FreePlaces));
  State.MapCommand = mcNone;
}

// The texts speak of the ground even when a building stands in the way.
void RefuseBuilding(uint8_t SmallKind, bool PlacementFits) {
  // Waterworks are sorted out first because they alone need water; the last text, which asks for
  // grass, would mislead the player.
  if (SmallKind == bkWaterworks)
    return RefuseTerrain("Nelze postavit budovu. Na každém políčku musí být voda.");
  if (SmallKind == bkTemple && PlacementFits)
    return RefuseTerrain("Nemůžeš stavět chrámy, když nevyznáváš žádné náboženství.");
  RefuseTerrain("Nelze postavit budovu. Na každém políčku musí být tráva.");
}

// Only temples depend on the player's religion; every other kind passes.
bool ReligionFits(uint8_t SmallKind) {
  return SmallKind != bkTemple || ReligionHasTemples(State.Religion);
}

}  // namespace

void BuildSmallBuilding(uint8_t Kind, TWorkingBlock& Block) {
  // Looks at this one tile only, as a small building covers no neighbours. It runs before the
  // ground is judged, so its log lines appear for refused tiles as well.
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
  // A large building covers the whole block around its tile, so the tile must have all its
  // neighbours on the map. Testing this first gives the edge its own message.
  if (!Block.Inner) return RefuseTerrain("Nelze postavit budovu nebo její část mimo mapu.");
  // Checks every tile of the block for ground and buildings, reading the terrain from State rather
  // than from the working copy.
  const bool PlacementFits = CanPlaceLargeBuilding(Block.Tile, Kind == bkWaterworks);
  if (PlacementFits && ReligionFits(Kind)) {
    PlaceBoughtBuilding(Kind, true, Block.Tile);
    WriteLog("Postavena velká budova");
    return;
  }
  RefuseBuilding(Kind, PlacementFits);
}
