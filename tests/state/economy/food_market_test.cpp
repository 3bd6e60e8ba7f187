/*
 * Checks how deep the food market is in a given year and how a purchase or sale moves money, stock
 * and price. The price shift grows with the quantity divided by that depth, so the same deal moves
 * prices less in later years.
 */
#include <gtest/gtest.h>
#include <ostream>

#include "state/economy/food_market.h"
#include "state/game_state.h"
#include "support/state_fixture.h"
#include "support/printed_name.h"

namespace {

TEST(FoodMarketDepthTest, GrowsWithTheYears) {
  const struct {
    int Year;
    int32_t Depth;
  } Cases[] = {{1, 500},    {5, 500},    {6, 1000},   {10, 1000},  {11, 2500}, {20, 2500},
               {21, 5000},  {30, 5000},  {31, 10000}, {50, 10000}, {51, 15000}, {0, 15000}};
  // Year 0 lies below the first band and gets the same depth as the years after 50.
  for (const auto& Case : Cases) EXPECT_EQ(FoodMarketDepth(Case.Year), Case.Depth) << Case.Year;
}

struct TFoodDeal {
  bool Buy;
  int Year;
  int32_t Quantity;
  uint8_t Price;
  int64_t MoneyChange;
  uint8_t NewPrice;
};

void PrintTo(const TFoodDeal& Deal, std::ostream* Out) {
  *Out << (Deal.Buy ? "buy " : "sell ") << Deal.Quantity << " at " << int(Deal.Price) << " in year " << Deal.Year;
}

class FoodDealTest : public StateTest, public testing::WithParamInterface<TFoodDeal> {};

// Prices move by the deal against the depth, and a huge deal stops at the byte's ends.
TEST_P(FoodDealTest, MovesMoneyFoodAndPrice) {
  const TFoodDeal& Deal = GetParam();
  State.Year = Deal.Year;
  State.PriceIndex = 100;
  // Money and stock are far above the largest deal, 999900 at 250 = 249975000, so no case runs
  // short of either.
  State.Money = 1000000000;
  State.Food = 200000000;
  (Deal.Buy ? State.FoodBuyPrice : State.FoodSellPrice) = Deal.Price;
  if (Deal.Buy)
    BuyFood(Deal.Quantity);
  else
    SellFood(Deal.Quantity);
  EXPECT_EQ(State.Money - 1000000000, Deal.MoneyChange);
  EXPECT_EQ(State.Food - 200000000, Deal.Buy ? Deal.Quantity : -Deal.Quantity);
  EXPECT_EQ(Deal.Buy ? State.FoodBuyPrice : State.FoodSellPrice, Deal.NewPrice);
}

// Year 3 has a depth of 500, so 1000 units count as 2, and 2 x 0.75 = 1.5 raises 80 to 82. Buying
// does not always raise the price: at 200 the shift is already slightly negative, and at 250 a
// huge purchase drives it down to 0.
INSTANTIATE_TEST_SUITE_P(Deals, FoodDealTest,
                         testing::Values(TFoodDeal{true, 3, 1000, 80, -80000, 82},   // 2 x 0.75 rounds to 2
                                         TFoodDeal{false, 3, 1000, 75, 75000, 73},   // the same down
                                         TFoodDeal{true, 3, 100, 200, -20000, 200},  // -0.09 rounds to 0
                                         TFoodDeal{true, 3, 999900, 10, -9999000, 255},
                                         TFoodDeal{true, 3, 999900, 250, -249975000, 0},
                                         TFoodDeal{false, 1, 999900, 200, 199980000, 0}), TPrintedName());

}  // namespace
