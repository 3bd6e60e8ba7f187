#pragma once
// The food market: every deal moves its price, the more the larger the deal is against the
// market's depth, which grows over the years.
#include <cstdint>

int32_t FoodMarketDepth(int Year);
// Quantity units bought at FoodBuyPrice (or sold at FoodSellPrice): money, food and the price
// moved, the price kept within 0..255.
void BuyFood(int32_t Quantity);
void SellFood(int32_t Quantity);
// What the market allows: a purchase the cash pays, a sale of food in stock. The deal buttons'
// enabled state, and what each deal checks again, since a button may be left enabled from a
// state that has changed since.
bool MayBuyFood(int64_t Quantity);
bool MaySellFood(int64_t Quantity);
