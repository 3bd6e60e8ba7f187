#include "state/buildings/temple_demolition.h"

#include <cstdint>

#include "state/buildings/destroy_building.h"
#include "state/economy/money.h"
#include "state/game_state.h"
#include "state/kinds.h"

// From the last record down, so that a removal never moves a record still to be visited. The
// loss books no refund, so the fifth of the price is booked here.
void DemolishTemplesOfGivenUpReligion() {
  for (int32_t Index = State.Buildings.Count() - 1; Index >= 0; --Index) {
    if (Index >= State.Buildings.Count()) continue;  // gone while a box let clicks through
    const uint8_t Kind = State.Buildings[Index].Kind;
    if (Kind != bkTemple && Kind != bkLargeTemple) continue;
    DestroyBuilding(static_cast<uint16_t>(Index), LossByNeglect);
    const int32_t Price = Kind == bkTemple ? State.SmallBuildingPrice[bkTemple] : State.LargeBuildingPrice[bkTemple];
    AddMoney(mkDwellings, Price / 5);
  }
}
