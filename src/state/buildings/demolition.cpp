/*
 * Settles the selected building's money, or clears the cottage's flag, and then removes its
 * record; without a valid selection nothing happens, not even a refresh.
 */
#include "state/buildings/demolition.h"

#include <cstdint>

#include "state/buildings/building_state.h"
#include "state/buildings/registry.h"
#include "state/economy/money.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/screen_door.h"

// The ground under the building stays as it is.
void DemolishSelectedBuilding() {
  const TBuilding* Building = SelectedBuildingRecord();
  if (!Building) return;
  const uint8_t Kind = Building->Kind;
  if (IsSmallKind(Kind) || IsLargeKind(Kind)) {
    const int32_t Price = BuildingListPrice(Kind);
    // DestroyBuilding takes off the same fifth beforehand, so both must round alike: a price of
    // 1004 gives 200.
    AddMoney(mkDwellings, Price / 5);
    State.CompanyValue -= Price;
  } else if (Kind == bkCottage) {
    State.BabaJagaPresent = 0;
  }
  DeleteBuilding(static_cast<uint16_t>(State.SelectedBuilding));
  RefreshScreen();
}
