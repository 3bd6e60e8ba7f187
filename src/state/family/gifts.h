#pragma once
// Gifts for the wife and for a child: prices follow the price index, the thresholds that enable
// the buttons do not, and no gift lifts a popularity above 10.
#include <cstdint>
#include <string>

#include "state/family/wedding.h"

// The unscaled crowns the choice button asks for before "Koupit dárek" is enabled.
int64_t WifeGiftThreshold(TFamilyChoice Size);
// "Koupit dárek" for the wife with the chosen size.
void GiveWifeGift(TFamilyChoice Size);

// The child's gift of the list (TChildGift): its price and the question that offers it.
int64_t ChildGiftPrice(uint8_t Gift);
std::string ChildGiftQuestion(uint8_t Gift);
// What the gift adds to a child of that popularity.
int ChildGiftGain(uint8_t Gift, uint8_t Popularity);
// Books and reports the gift for child slot Child.
void GiveChildGift(int Gain, int Child, int64_t Cost);
