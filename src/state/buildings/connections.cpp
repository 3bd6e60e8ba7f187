#include "state/buildings/connections.h"

#include <cstdint>
#include <string>

#include "state/buildings/capacity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/buildings/building_state.h"
#include "state/buildings/staff_category.h"
#include "state/screen_door.h"

namespace {

// Takes Needed units from the stations of StationKind, buys what they lack into Supply.
void ConnectSupply(uint8_t& Needed, uint8_t StationKind, int32_t& Supply, const std::string& Log) {
  const int32_t Free = GetFreeCapacity(StationKind);
  if (Free < Needed) {
    ReduceFreeCapacity(StationKind, static_cast<uint16_t>(Free), -1);
    Supply += Needed - Free;
  } else {
    ReduceFreeCapacity(StationKind, Needed, -1);
  }
  Needed = 0;
  WriteLog(Log);
}

}  // namespace

void ConnectElectricity(TBuilding& Building) {
  ConnectSupply(Building.ElectricityNeeded, bkPowerStation, State.ElectricitySupply,
                "Elektřina připojena");
}

void ConnectWater(TBuilding& Building) {
  ConnectSupply(Building.WaterNeeded, bkWaterworks, State.WaterSupply, "Voda připojena");
}

void ConnectStaff(TBuilding& Building) {
  const uint8_t Category = RequireStaffCategory(Building.Kind);
  State.FreeWorkUnits[Category - 1] -= Building.StaffNeeded;
  Building.StaffNeeded = 0;
  WriteLog("Zaměstnanci přiřazeni");
}

bool GiftStaffCanBeConnected(const TBuilding& Building) {
  const uint8_t Category = GetStaffCategory(Building.Kind);
  return Category != 0 && State.FreeWorkUnits[Category - 1] >= Building.StaffNeeded;
}

// The gift of a stocked building connects it as the menu's "Vše" does: electricity and water
// always, staff only for a kind that employs someone (a dormitory has no staff to connect) and
// while the free staff covers it. A screen runs the menu's own handler instead.
void TScreenDoor::ConnectSelectedBuildingToAll() {
  TBuilding* Building = SelectedBuildingRecord();
  if (!Building) return;
  const bool TakesStaff = GiftStaffCanBeConnected(*Building);
  ConnectElectricity(*Building);
  ConnectWater(*Building);
  if (TakesStaff) ConnectStaff(*Building);
  WriteLog("Vše připojeno");
}
