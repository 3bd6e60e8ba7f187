#pragma once
// The slaughter of adult animals: one by one from the youngest class (males first), or the whole
// herd at once.
#include <cstdint>

#include "state/animals/herd.h"

// Food an adult animal of the kind gives when it is killed.
int32_t FoodPerAdult(uint8_t Kind);

struct TAdultSlaughter {
  int32_t Killed = 0;
  bool FewerThanAsked = false;  // the herd ran out before Count animals were killed
};
// Kills up to Count animals, youngest class first and males before females within a class:
// food for each, the list price off CompanyValue, the expected young of a pregnant female lost,
// and the places of the animals killed given back (to PlacesTo alone unless it is -1).
TAdultSlaughter KillAdultAnimals(uint8_t Kind, int32_t Count, int32_t PlacesTo = -1);
// Kills every adult of the kind (the young counters stay): food, places, CompanyValue, and for
// cows, goats and pigs no young expected any more.
void KillWholeHerd(uint8_t Kind);
