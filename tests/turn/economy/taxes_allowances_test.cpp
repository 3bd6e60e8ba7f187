/*
 * Tests the yearly taxes and the quarterly allowances through the bookings of kind 7 that they
 * leave in the log. Each row sets the inputs in State, makes one call and compares the log, then
 * checks what the call must preserve or reset: the tax bases stay, while the inspection mark is
 * cleared.
 */
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/frame/phases.h"
#include "turn_fixture.h"

namespace {

using TaxesAllowancesTest = TurnTest;

// One call of CollectYearlyTaxes: who may tax, at what percentage, and the two yearly totals that
// serve as bases.
struct TTaxCase {
  uint8_t Season;
  bool StateExists, EfsMember;
  uint8_t GovRate, EfsRate;
  int64_t AnimalSales, AnimalFeed;
  std::vector<std::string> Bookings;
};

// Sales and feed are taxed separately and fractions are dropped: 7% of 999 is 69.93 and books 69.
// Where both collect, the state's share comes before that of EFS. A rate or base of zero leaves no
// booking.
TEST_F(TaxesAllowancesTest, TaxesTheYearsPositiveAnimalTotalsInSpringOnly) {
  const TTaxCase Cases[] = {
      {ssSpring, true, false, 10, 5, 40000, 12345,
       {"Odečteno -4000 Kč, druh číslo 7", "Odečteno -1234 Kč, druh číslo 7"}},
      {ssSpring, true, true, 10, 5, 40000, 0,
       {"Odečteno -4000 Kč, druh číslo 7", "Odečteno -2000 Kč, druh číslo 7"}},
      {ssSpring, false, true, 10, 7, 999, -500, {"Odečteno -69 Kč, druh číslo 7"}},
      {ssSpring, false, false, 10, 5, 40000, 40000, {}},
      {ssSpring, true, true, 10, 5, -40000, -1, {}},  // a loss is neither taxed nor refunded
      {ssSpring, true, false, 0, 0, 40000, 0, {}},
      {ssSummer, true, true, 10, 5, 40000, 40000, {}},
      {ssWinter, true, true, 10, 5, 40000, 40000, {}},
  };
  for (const TTaxCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "season " << int(Case.Season) << ", state " << Case.StateExists
                                    << ", member " << Case.EfsMember << ", sales " << Case.AnimalSales);
    State.Season = Case.Season;
    // The state's tax depends on the government party existing, the EFS tax on membership alone,
    // so each can be charged without the other.
    State.PartyExists[ptGovernment] = Case.StateExists;
    State.EfsMember = Case.EfsMember;
    State.GovTaxRate = Case.GovRate;
    State.EfsTaxRate = Case.EfsRate;
    State.YearByKind[mkAnimalSale] = Case.AnimalSales;
    State.YearByKind[mkAnimalFeed] = Case.AnimalFeed;
    CollectYearlyTaxes();
    EXPECT_EQ(Bookings(NewLogTexts()), Case.Bookings);
    // Taxes are booked as other money and leave the bases as they were.
    EXPECT_EQ(State.YearByKind[mkAnimalSale], Case.AnimalSales);
    EXPECT_EQ(State.YearByKind[mkAnimalFeed], Case.AnimalFeed);
  }
}

// One call of PayQuarterlyAllowances, with the adviser's pay and the subsidy step set
// independently.
struct TAllowanceCase {
  bool AdviserPost;
  uint8_t EfsSubsidy;
  int PriceIndex;
  std::vector<std::string> Bookings;
};

// The adviser gets 50000, subsidy step 1 gives 20000 and step 2 gives 50000, each scaled by the
// index: 50000 * 137 / 100 = 68500. Step 3 pays nothing.
TEST_F(TaxesAllowancesTest, PaysTheAdviserAndTheEfsSubsidyByThePriceIndexAndEndsTheInspection) {
  const TAllowanceCase Cases[] = {
      {false, 0, 100, {}},
      {true, 0, 100, {"Přičteno 50000 Kč, druh číslo 7"}},
      {false, 1, 100, {"Přičteno 20000 Kč, druh číslo 7"}},
      {false, 2, 100, {"Přičteno 50000 Kč, druh číslo 7"}},
      {true, 2, 137, {"Přičteno 68500 Kč, druh číslo 7", "Přičteno 68500 Kč, druh číslo 7"}},
      {true, 1, 101, {"Přičteno 50500 Kč, druh číslo 7", "Přičteno 20200 Kč, druh číslo 7"}},
      {false, 3, 100, {}},
  };
  for (const TAllowanceCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "adviser " << Case.AdviserPost << ", subsidy " << int(Case.EfsSubsidy)
                                    << ", index " << Case.PriceIndex);
    // Set again for each row, so the 0 checked below comes from this call, even in rows that pay
    // nothing.
    State.InspectionDone = 1;
    State.AdviserPost = Case.AdviserPost;
    State.EfsSubsidy = Case.EfsSubsidy;
    State.PriceIndex = Case.PriceIndex;
    PayQuarterlyAllowances();
    EXPECT_EQ(Bookings(NewLogTexts()), Case.Bookings);
    EXPECT_EQ(State.InspectionDone, 0);
  }
}

}  // namespace
