#include "state/economy/food_market.h"

#include <algorithm>

#include "platform/rtl.h"
#include "state/economy/money.h"
#include "state/game_state.h"
#include "state/kinds.h"

namespace {

// A byte price; a deal large against the depth must not wrap it.
uint8_t MovedPrice(uint8_t Price, int64_t Change) { return static_cast<uint8_t>(std::clamp<int64_t>(Price + Change, 0, 255)); }

double DealShare(int32_t Quantity) { return static_cast<double>(Quantity) / FoodMarketDepth(State.Year); }

}  // namespace

int32_t FoodMarketDepth(int Year) {
  if (Year >= 1 && Year <= 5) return 500;
  if (Year >= 6 && Year <= 10) return 1000;
  if (Year >= 11 && Year <= 20) return 2500;
  if (Year >= 21 && Year <= 30) return 5000;
  if (Year >= 31 && Year <= 50) return 10000;
  return 15000;
}

bool MayBuyFood(int64_t Quantity) { return Quantity * State.FoodBuyPrice <= State.Money; }

bool MaySellFood(int64_t Quantity) { return Quantity <= State.Food; }

// A purchase pulls the buy price toward 1.55 times the price level.
void BuyFood(int32_t Quantity) {
  AddMoney(mkOther, -int64_t{Quantity} * State.FoodBuyPrice);
  State.Food += Quantity;
  const double Target = State.PriceIndex * 155 / 100.0;
  State.FoodBuyPrice =
      MovedPrice(State.FoodBuyPrice, Round(DealShare(Quantity) * ((Target - State.FoodBuyPrice) / 100)));
}

// A sale lowers the sell price by the deal's share of the depth, in per cent.
void SellFood(int32_t Quantity) {
  AddMoney(mkOther, int64_t{Quantity} * State.FoodSellPrice);
  State.Food -= Quantity;
  State.FoodSellPrice = MovedPrice(State.FoodSellPrice, -Round(DealShare(Quantity) * State.FoodSellPrice / 100));
}
