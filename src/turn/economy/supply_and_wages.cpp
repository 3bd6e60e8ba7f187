// What the farm pays every quarter for bought supplies and for its staff.
#include <cstdint>

#include "state/game_state.h"
#include "state/kinds.h"
#include "state/economy/held_arithmetic.h"
#include "state/economy/money.h"
#include "state/economy/price_index.h"
#include "turn/frame/phases.h"

void ChargeSupplyPurchases() {
  const int64_t UnitPrice = IndexedAmount(750);
  AddMoney(mkDwellings, HeldProduct(-int64_t{State.ElectricitySupply}, UnitPrice));
  AddMoney(mkDwellings, HeldProduct(-int64_t{State.WaterSupply}, UnitPrice));
}

void PayWages() {
  // Formed in 64 bits: a large staff's bill must not wrap round into an income.
  for (int Kind = ekWorker; Kind <= ekVet; ++Kind)
    AddMoney(mkEmployees, HeldProduct(-int64_t{State.EmployeeCount[Kind]}, State.EmployeeWage[Kind]));
}
