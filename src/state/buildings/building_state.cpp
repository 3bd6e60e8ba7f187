/*
 * Answers questions about one building by comparing its record, which stores what is still lacking
 * or free, with the full needs and capacity of its kind.
 */
#include "state/buildings/building_state.h"

#include "state/buildings/capacity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/buildings/staff_category.h"

bool IsBuildingInState(uint8_t Which, int32_t Index) {
  const TBuilding& Building = State.Buildings[Index];
  TUtilityNeeds Needs;
  SetUtilityNeeds(Building.Kind, Needs);
  switch (Which) {
    // Lacking 4 of 10 units counts as connected, lacking all 10 does not; a kind that needs none
    // is never connected.
    case bsElectricityConnected: return Needs.Electricity > Building.ElectricityNeeded;
    case bsWaterConnected: return Needs.Water > Building.WaterNeeded;
    case bsStaffAssigned: return Needs.Staff > Building.StaffNeeded;
    case bsEmpty: {
      const int32_t Size = IsLargeKind(Building.Kind) ? LargeCapacityFactor : 1;
      return GetMaxCapacity(Building.Kind) * Size == Building.FreePlaces;
    }
    default: return false;
  }
}

TBuilding* SelectedBuildingRecord() {
  const int32_t Index = State.SelectedBuilding;
  // Tested here because operator[] raises an error for such an index.
  if (Index < 0 || Index >= State.Buildings.Count()) return nullptr;
  return &State.Buildings[Index];
}

uint8_t RequireStaffCategory(uint8_t Kind) {
  const uint8_t Category = GetStaffCategory(Kind);
  if (Category == 0) RaiseNoStaffCategory();
  return Category;
}
