#pragma once
// The routines the event rows share: a text shown with its money, price or animal change.
#include <cstdint>
#include <string>

// EventAmount := |Amount|; the box with text Id, then Amount booked as other money. A loss is
// shown as a positive number.
void ShowMoneyEvent(uint8_t Id, const std::string& Caption, int64_t Amount);
// EventKind := |Percent|; the box with text Id, then the adult male and female prices of every
// animal kind change by Percent % (truncated toward zero; a change that truncates to 0 leaves
// the price).
void ShowBuyPriceEvent(int16_t Percent, uint8_t Id, const std::string& Caption);
// The same on the young prices.
void ShowSellPriceEvent(int16_t Percent, uint8_t Id, const std::string& Caption);

// Both draw the animal kind into EventKind (always, even when nothing changes) and put its name
// into EventName; they return how many females were added to (or taken from) that kind.
uint16_t AddRandomAnimals(uint16_t Count);
uint16_t RemoveRandomAnimals(uint16_t Count);

// Removes Percent % (rounded half to even) of all the kind's animals, males counted, from its
// females only.
void RemoveAnimalsPercent(uint8_t Kind, uint8_t Percent);
// The genitive plural that follows a number ("12 slepic"); a kind above 5 leaves Name as it was.
void GetAnimalGenitivePlural(uint8_t Kind, std::string& Name);
