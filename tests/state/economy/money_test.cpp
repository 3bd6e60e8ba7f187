/*
 * Checks AddMoney, which books one signed 64-bit amount in several places of State at once: the
 * money, the year's balance, and the total and yearly sums of its kind. The tests compare these
 * places after the bookings, because the balance must stay equal to the sum of the kinds.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "state/game_state.h"
#include "state/economy/money.h"
#include "support/state_fixture.h"

namespace {

using MoneyTest = StateTest;

// BookedKind stands apart from Kind because a kind above 7 is booked under 7: both 9 and 255 land
// in slot 7. An amount of 0 leaves no log line, hence an empty Log.
struct TBooking {
  uint8_t Kind;
  int64_t Amount;
  uint8_t BookedKind;
  std::vector<std::string> Log;
};

TEST_F(MoneyTest, BooksEachAmountUnderItsKindWithItsLogLine) {
  const TBooking Cases[] = {
      {0, 5000, 0, {"Přičteno 5000 Kč, druh číslo 0"}},
      {4, -200000, 4, {"Odečteno -200000 Kč, druh číslo 4"}},
      {7, 1, 7, {"Přičteno 1 Kč, druh číslo 7"}},
      {9, -30, 7, {"Odečteno -30 Kč, druh číslo 7"}},
      {255, 12, 7, {"Přičteno 12 Kč, druh číslo 7"}},
      {3, 0, 3, {}},
      {2, 6000000000, 2, {"Přičteno 6000000000 Kč, druh číslo 2"}},
  };
  for (const TBooking& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int(Case.Kind) << " amount " << Case.Amount);
    // The sums build up over bookings, so each row needs a cleared state to find its own amount
    // alone.
    ResetGameState();
    State.Money = 100000;
    NewLogTexts();
    AddMoney(Case.Kind, Case.Amount);
    EXPECT_EQ(State.Money, 100000 + Case.Amount);
    EXPECT_EQ(State.YearBalance, Case.Amount);
    for (int Kind = 0; Kind <= 7; ++Kind) {
      const int64_t Expected = Kind == Case.BookedKind ? Case.Amount : 0;
      EXPECT_EQ(State.TotalByKind[Kind], Expected) << "kind " << Kind;
      EXPECT_EQ(State.YearByKind[Kind], Expected) << "kind " << Kind;
    }
    EXPECT_EQ(NewLogTexts(), Case.Log);
  }
}

TEST_F(MoneyTest, YearBalanceStaysTheSumOfTheKindsAndLastYearIsUntouched) {
  // 300 + 400 = 700, so the balance already matches the kinds before the first booking.
  State.YearBalance = 700;
  State.YearByKind[1] = 300;
  State.YearByKind[5] = 400;
  State.LastYearBalance = 55;
  State.LastYearByKind[5] = 55;
  const std::pair<uint8_t, int64_t> Bookings[] = {{1, -120}, {5, 80}, {12, 999}, {0, -1}, {5, 0}};
  for (const auto& [Kind, Amount] : Bookings) AddMoney(Kind, Amount);

  // The int64_t start value sets the type in which std::accumulate adds; a plain 0 would add in
  // int.
  EXPECT_EQ(State.YearBalance, std::accumulate(State.YearByKind.begin(), State.YearByKind.end(),
                                               int64_t{0}));
  EXPECT_EQ(State.YearBalance, 700 - 120 + 80 + 999 - 1);
  EXPECT_EQ(State.Money, -120 + 80 + 999 - 1);
  EXPECT_EQ(State.TotalByKind[7], 999);
  EXPECT_EQ(State.LastYearBalance, 55);
  EXPECT_EQ(State.LastYearByKind[5], 55);
}

TEST_F(MoneyTest, MoneyMayGoBelowZero) {
  State.Money = 100;
  AddMoney(4, -50000);
  EXPECT_EQ(State.Money, -49900);
}

}  // namespace
