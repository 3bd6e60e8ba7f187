#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/economy/living_standard.h"
#include "support/state_fixture.h"

namespace {

using LivingStandardTest = StateTest;

struct TWorthCase {
  int32_t PriceIndex;
  int64_t Worth;
  uint8_t Level;
};

TEST_F(LivingStandardTest, BracketsHoldTheirUpperBoundAndNotTheirLowerOne) {
  const TWorthCase Cases[] = {
      {100, -499999999999, 0},  // just above P x -5000000000
      {100, -1, 0},
      {100, 10000, 0},
      {100, 10001, 1},
      {100, 50000, 1},  // exactly P x 500
      {100, 50001, 2},
      {100, 200000, 2},
      {100, 300820, 3},  // the starting farm
      {100, 500000, 3},
      {100, 500001, 4},
      {100, 1000000, 4},
      {100, 1000001, 5},
      {100, 5000000, 5},
      {100, 10000000, 6},
      {100, 50000000, 7},
      {100, 100000000, 8},
      {100, 100000001, 9},
      {100, 500000000, 9},
      {100, 500000001, 10},
      {100, 4000000000000000000, 10},
      // At index 500 the level-9 bound is above the 32-bit range; the brackets stay in order.
      {500, 500000000, 8},
      {500, 500000001, 9},
      {500, 2500000000, 9},
      {500, 2500000001, 10},
      // A worth at or below the lowest bound is the lowest class.
      {100, -500000000000, 0},
      {100, -900000000000, 0},
  };
  for (const TWorthCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "index " << Case.PriceIndex << " worth " << Case.Worth);
    State.PriceIndex = Case.PriceIndex;
    State.CompanyValue = Case.Worth;
    EXPECT_EQ(GetLivingStandard(), Case.Level);
  }
}

TEST_F(LivingStandardTest, NetWorthCountsMoneyAndDebtAndEveryCallIsLogged) {
  State.PriceIndex = 100;
  State.CompanyValue = 200820;
  State.Money = 100000;
  NewLogTexts();
  EXPECT_EQ(GetLivingStandard(), 3);
  State.Debt = 250821;  // worth 49999
  EXPECT_EQ(GetLivingStandard(), 1);
  EXPECT_EQ(NewLogTexts(), (std::vector<std::string>{"Zjištována životní úroveň: 3",
                                                     "Zjištována životní úroveň: 1"}));
}

}  // namespace
