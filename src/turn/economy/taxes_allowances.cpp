// The yearly taxes and the quarterly allowances: plain bookings of money kind 7.
#include <cstdint>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/economy/money.h"
#include "turn/frame/phases.h"

namespace {

// The tax falls on the year's animal sales and animal accounts; a loss is neither taxed nor
// refunded. Tax bookings are of kind 7, so a second tax sees the same bases.
void TaxAnimalYear(uint8_t RatePercent) {
  for (TMoneyKind Base : {mkAnimalSale, mkAnimalFeed}) {
    const int64_t YearTotal = State.YearByKind[Base];
    if (YearTotal > 0) AddMoney(mkOther, -Trunc(static_cast<double>(YearTotal) / 100.0 * RatePercent));
  }
}

int64_t EfsSubsidyPerIndexPoint() {
  switch (State.EfsSubsidy) {
    case 1: return 200;
    case 2: return 500;
    default: return 0;
  }
}

}  // namespace

void CollectYearlyTaxes() {
  if (State.Season != ssSpring) return;
  if (State.PartyExists[ptGovernment]) TaxAnimalYear(State.GovTaxRate);
  if (State.EfsMember) TaxAnimalYear(State.EfsTaxRate);
}

void PayQuarterlyAllowances() {
  // The structural inspection is good for one quarter.
  State.InspectionDone = 0;
  if (State.AdviserPost) AddMoney(mkOther, int64_t{State.PriceIndex} * 500);
  if (const int64_t PerPoint = EfsSubsidyPerIndexPoint(); PerPoint > 0)
    AddMoney(mkOther, int64_t{State.PriceIndex} * PerPoint);
}
