#include "state/buildings/disconnect.h"

#include <algorithm>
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
    // Only what the building holds goes back: a part still missing was never taken, and giving
    // it back would leave the stations and the bought supply with units nobody has.
    const uint8_t Held = Needed < Units ? static_cast<uint8_t>(Units - Needed) : uint8_t{0};
    const uint16_t NoRoom = Held > 0 ? IncreaseFreeCapacity(StationKind, Held, -1) : uint16_t{0};
    // What no station takes back is bought no more; the bought supply never goes below 0.
    if (NoRoom > 0) Supply = std::max<int32_t>(0, Supply - NoRoom);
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
    const uint8_t Category = RequireStaffCategory(Building.Kind);
    State.FreeWorkUnits[Category - 1] += Units;
    Building.StaffNeeded = Units;
  }
  WriteLog("Zaměstanci odvoláni");
}
