/*
 * Tests two regular costs, ChargeSupplyPurchases and PayWages, by filling State and comparing the
 * bookings that reach the log. Supplies are booked as kind 4, electricity before water, and wages
 * as kind 6, one booking for each staff kind with a bill.
 */
#include <array>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "turn/frame/phases.h"
#include "turn_fixture.h"

namespace {

using SupplyAndWagesTest = TurnTest;

struct TSupplyCase {
  int PriceIndex;
  int Electricity, Water;
  std::vector<std::string> Bookings;
};

// The unit price of 750 is scaled by the index and rounded before it is multiplied, with halves
// going to the even number: at index 101 two units cost 2 * 758 = 1516, not 1515. Zero units leave
// no booking.
TEST_F(SupplyAndWagesTest, ChargesEachBoughtUnitAtTheIndexedUnitPrice) {
  const TSupplyCase Cases[] = {
      {100, 5, 5, {"Odečteno -3750 Kč, druh číslo 4", "Odečteno -3750 Kč, druh číslo 4"}},
      {101, 2, 0, {"Odečteno -1516 Kč, druh číslo 4"}},  // 757.5 -> 758
      {103, 1, 3, {"Odečteno -772 Kč, druh číslo 4", "Odečteno -2316 Kč, druh číslo 4"}},  // 772.5 -> 772
      {250, 0, 4, {"Odečteno -7500 Kč, druh číslo 4"}},
      {100, 0, 0, {}},
  };
  for (const TSupplyCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "index " << Case.PriceIndex << ", units " << Case.Electricity << "/"
                                    << Case.Water);
    State.PriceIndex = Case.PriceIndex;
    State.ElectricitySupply = Case.Electricity;
    State.WaterSupply = Case.Water;
    ChargeSupplyPurchases();
    EXPECT_EQ(Bookings(NewLogTexts()), Case.Bookings);
  }
}

// Values no game reaches (a damaged file once carried them) must not wrap the 64-bit product.
TEST_F(SupplyAndWagesTest, AProductBeyondSixtyFourBitsIsHeldAtTheBound) {
  // The unit price becomes 15000000000, and 2000000000 units of it make 3 * 10^19, beyond the
  // 64-bit range. The negative supply turns into income, so both bounds are reached.
  State.PriceIndex = 2000000000;
  State.ElectricitySupply = -2000000000;
  State.WaterSupply = 2000000000;
  ChargeSupplyPurchases();
  EXPECT_EQ(Bookings(NewLogTexts()), (std::vector<std::string>{"Přičteno 9223372036854775807 Kč, druh číslo 4",
                                                               "Odečteno -9223372036854775808 Kč, druh číslo 4"}));
}

struct TWageCase {
  std::array<int32_t, 4> Count, Wage;
  std::vector<std::string> Bookings;
};

// The wage bill is count times wage, as in 12 * 2000 = 24000. The third kind has no staff and so
// is skipped rather than booked as zero.
TEST_F(SupplyAndWagesTest, PaysEveryStaffKindItsWagesInKindOrder) {
  const TWageCase Cases[] = {
      {{12, 3, 0, 1}, {2000, 4000, 4000, 3000},
       {"Odečteno -24000 Kč, druh číslo 6", "Odečteno -12000 Kč, druh číslo 6", "Odečteno -3000 Kč, druh číslo 6"}},
      {{0, 0, 0, 0}, {2000, 4000, 4000, 3000}, {}},
      // A bill beyond 32 bits is still a cost.
      {{100000, 0, 0, 0}, {30000, 0, 0, 0}, {"Odečteno -3000000000 Kč, druh číslo 6"}},
  };
  for (const TWageCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "workers " << Case.Count[0]);
    State.EmployeeCount.Items = Case.Count;
    State.EmployeeWage.Items = Case.Wage;
    PayWages();
    EXPECT_EQ(Bookings(NewLogTexts()), Case.Bookings);
  }
}

}  // namespace
