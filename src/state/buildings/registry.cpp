/*
 * Keeps the list of buildings in State.Buildings, appending, removing and pricing its records and
 * logging each change. The spare electricity and water are bytes of record 0, so the house must be
 * in the list before a pool is read or changed.
 */
#include "state/buildings/registry.h"

#include <string>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"

namespace {

TBuilding& House() { return State.Buildings[0]; }

uint8_t GetPool(uint8_t& Pool, const std::string& LogText) {
  WriteLog(LogText + IntToStr(Pool));
  return Pool;
}

void AddToPool(uint8_t& Pool, int16_t Delta, const std::string& LogText) {
  // A positive Delta passes this test whatever the pool holds. From a pool of 3, -3 leaves 0,
  // while -4 is refused whole and 3 stays.
  if (Pool >= -Delta) Pool = static_cast<uint8_t>(Pool + Delta);
  WriteLog(LogText + IntToStr(Delta));
}

}  // namespace

void AddBuilding(uint8_t Kind, uint8_t Stability, uint8_t ElectricityNeeded, uint8_t WaterNeeded,
                 uint8_t StaffNeeded, uint8_t Tile, uint8_t Plot, uint16_t FreePlaces) {
  State.Buildings.Append(TBuilding{Kind, Stability, ElectricityNeeded, WaterNeeded, StaffNeeded,
                                   Tile, Plot, 0, FreePlaces});
  WriteLog("Vytvořena budova - typ: " + IntToStr(Kind) + " stabilita: " + IntToStr(Stability) +
           " elektřina: " + IntToStr(ElectricityNeeded) + " voda: " + IntToStr(WaterNeeded) +
           " zaměstnanci: " + IntToStr(StaffNeeded) + " pozemek: " + IntToStr(Plot) +
           " volné: " + IntToStr(FreePlaces));
}

void DeleteBuilding(uint16_t Index) {
  // Records behind Index move down, so a loop that removes several runs backwards.
  State.Buildings.Delete(Index);
  WriteLog("Zničena budova č. " + IntToStr(Index));
}

uint8_t GetFreeElectricity() {
  return GetPool(House().ElectricityNeeded, "Získán počet volně dodávané elektřiny:");
}

void AddFreeElectricity(int16_t Delta) {
  AddToPool(House().ElectricityNeeded, Delta, "Přidán počet volně dodávané elektřiny: ");
}

uint8_t GetFreeWater() { return GetPool(House().WaterNeeded, "Získán počet volně dodávané vody:"); }

void AddFreeWater(int16_t Delta) {
  AddToPool(House().WaterNeeded, Delta, "Přidán počet volně dodávané vody: ");
}

int32_t BuildingListPrice(uint8_t Kind) {
  // The large table counts from 0, so the offset comes off before the lookup.
  return IsSmallKind(Kind) ? State.SmallBuildingPrice[Kind] : State.LargeBuildingPrice[Kind - LargeKindOffset];
}
