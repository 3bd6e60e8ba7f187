// Emptying a building: its animals, residents or consumers move to the other working buildings
// of its kind; the consumers of a power station or waterworks that find no other station are
// supplied by bought electricity or water.
#include <algorithm>
#include <cstdint>

#include "state/buildings/capacity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/buildings/building_state.h"
#include "ui/main_window/form1.h"
#include "ui/screen.h"

namespace {

bool IsStation(uint8_t SmallKind) { return SmallKind == bkPowerStation || SmallKind == bkWaterworks; }

bool HoldsOccupants(uint8_t SmallKind) {
  return SmallKind <= bkRabbitHutch || SmallKind == bkDormitory || IsStation(SmallKind);
}

// Places the building gives back are taken up in the others. The building frees them first and
// the others take only what it freed: one that is not working frees nothing, and nothing then
// moves, so no occupant is counted in two buildings.
void MoveOccupantsToOthers(int32_t Index, uint8_t SmallKind, int32_t FullPlaces) {
  const TBuilding& Building = State.Buildings[Index];
  const int32_t Occupants = FullPlaces - Building.FreePlaces;
  const int32_t RoomInOthers = GetFreeCapacity(SmallKind) - Building.FreePlaces;
  const int32_t Moving = std::min(Occupants, RoomInOthers);
  if (Moving <= 0) return;
  const uint16_t NotFreed = IncreaseFreeCapacity(SmallKind, static_cast<uint16_t>(Moving), Index);
  const auto Freed = static_cast<uint16_t>(Moving - NotFreed);
  if (Freed > 0) ReduceFreeCapacity(SmallKind, Freed, Index);
}

void BuyForRemainingConsumers(TBuilding& Station, uint8_t SmallKind, int32_t FullPlaces) {
  if (FullPlaces <= Station.FreePlaces) return;
  int32_t& Supply = SmallKind == bkPowerStation ? State.ElectricitySupply : State.WaterSupply;
  Supply += FullPlaces - Station.FreePlaces;
  Station.FreePlaces = static_cast<uint16_t>(FullPlaces);
}

void EmptyBuilding(int32_t Index) {
  const uint8_t Kind = State.Buildings[Index].Kind;
  if (!IsSmallKind(Kind) && !IsLargeKind(Kind)) return;
  const uint8_t SmallKind = IsLargeKind(Kind) ? Kind - LargeKindOffset : Kind;
  if (!HoldsOccupants(SmallKind)) return;
  const int32_t FullPlaces = GetMaxCapacity(Kind) * (IsLargeKind(Kind) ? LargeCapacityFactor : 1);
  MoveOccupantsToOthers(Index, SmallKind, FullPlaces);
  if (IsStation(SmallKind)) BuyForRemainingConsumers(State.Buildings[Index], SmallKind, FullPlaces);
}

}  // namespace

void TForm1::PMV2Click(TObject*) {
  if (!SelectedBuildingRecord()) return;
  EmptyBuilding(State.SelectedBuilding);
  WriteLog("Byla snaha vyprázdnit budovu");
  RefreshScreen();
}
