/*
 * Takes electricity, water or staff away from a building. The units its kind needs go back to the
 * stations or to the free workers, and the record's need is set to the full amount again.
 */
#include "ui/map_popup/disconnect.h"

#include <cstdint>
#include <string>

#include "state/buildings/capacity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/buildings/building_state.h"

namespace {

TUtilityNeeds NeedsOf(const TBuilding& Building) {
  TUtilityNeeds Needs;
  SetUtilityNeeds(Building.Kind, Needs);
  return Needs;
}

void DisconnectSupply(uint8_t& Needed, uint8_t Units, uint8_t StationKind, int32_t& Supply,
                      const std::string& Log) {
  if (Units > 0) {
    // What the stations cannot take back came from the supply. If 5 units are returned and 2 find
    // no room, the supply falls by 2 and the building needs 5 again.
    const uint16_t NoRoom = IncreaseFreeCapacity(StationKind, Units, -1);
    if (NoRoom > 0) Supply -= NoRoom;
    Needed = Units;
  }
  WriteLog(Log);
}

}  // namespace

void DisconnectElectricity(TBuilding& Building) {
  DisconnectSupply(Building.ElectricityNeeded, NeedsOf(Building).Electricity, bkPowerStation,
                   State.ElectricitySupply, "Elektřina odpojena");
}

void DisconnectWater(TBuilding& Building) {
  DisconnectSupply(Building.WaterNeeded, NeedsOf(Building).Water, bkWaterworks, State.WaterSupply,
                   "Voda odpojena");
}

void DisconnectStaff(TBuilding& Building) {
  const uint8_t Units = NeedsOf(Building).Staff;
  if (Units > 0) {
    // Fetched before anything changes, so a failure alters neither count. Categories start at 1,
    // the array at 0.
    const uint8_t Category = RequireStaffCategory(Building.Kind);
    State.FreeWorkUnits[Category - 1] += Units;
    Building.StaffNeeded = Units;
  }
  WriteLog("Zaměstanci odvoláni");
}
