#pragma once
// What a building of kinds 0..23 is connected to and holds, as the map popup and the building
// operations test it.
#include <cstdint>

#include "state/buildings/building_record.h"
#include "state/buildings/utility_needs.h"

// The questions IsBuildingInState answers.
enum TBuildingState : uint8_t {
  bsElectricityConnected = 1,  // at least partly
  bsWaterConnected = 2,
  bsStaffAssigned = 3,
  bsEmpty = 4,  // every place free
};
// Any other Which is false.
bool IsBuildingInState(uint8_t Which, int32_t Index);

// Buildings[SelectedBuilding], or nullptr when the index names no record (the building has gone
// since the menu opened): an operation then does nothing.
TBuilding* SelectedBuildingRecord();

// The staff category of the kind (1..4); a kind that employs nobody raises the internal error.
uint8_t RequireStaffCategory(uint8_t Kind);
