/*
 * Derives a building's full demand for electricity, water and staff from its kind, then judges its
 * state by comparing that demand with what the record still lacks.
 */
#include "ui/building_ops_state.h"

#include "state/capacity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "ui/staff_category.h"

void SetUtilityNeeds(uint8_t Kind, TUtilityNeeds& Needs) {
  // A large kind is folded onto its small twin, so the exceptions below serve both sizes.
  const uint8_t Small = IsLargeKind(Kind) ? Kind - LargeKindOffset : Kind;
  Needs = {1, 1, 1};
  if (Small == bkPowerStation || Small == bkWaterworks) Needs = {0, 0, 1};
  if (Small == bkDormitory) Needs = {2, 2, 0};
  // A large dormitory goes from {2, 2, 0} to {20, 20, 0}, an ordinary large building to {10, 10,
  // 5}.
  if (IsLargeKind(Kind)) {
    Needs.Electricity = static_cast<uint8_t>(Needs.Electricity * 10);
    Needs.Water = static_cast<uint8_t>(Needs.Water * 10);
    Needs.Staff = static_cast<uint8_t>(Needs.Staff * 5);
  }
}

bool IsBuildingInState(uint8_t Which, int32_t Index) {
  const TBuilding& Building = State.Buildings[Index];
  TUtilityNeeds Needs;
  SetUtilityNeeds(Building.Kind, Needs);
  switch (Which) {
    // Partial supply counts: 10 needed with 4 still lacking is connected. A need of 0 never is,
    // since 0 > 0 fails.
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
  if (Index < 0 || Index >= State.Buildings.Count()) return nullptr;
  return &State.Buildings[Index];
}

uint8_t RequireStaffCategory(uint8_t Kind) {
  const uint8_t Category = GetStaffCategory(Kind);
  if (Category == 0) RaiseNoStaffCategory();
  return Category;
}
