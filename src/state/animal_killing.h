#pragma once
// The stock of one animal kind as the side panel's commands see it, and the slaughter of adult
// animals: one by one from the youngest class (males first), or the whole herd at once.
#include <cstdint>
#include <span>

// Males and females by age (index = age) and the kind's young counters.
struct TAnimalHerd {
  std::span<int32_t> Males, Females;
  int32_t* ExpectedYoung;  // young announced by mating; nullptr where they are born at once
  int32_t* Young;          // the counter that "Zabití mláďat" kills
};
// Kind 0..5 (TAnimalKind); any other kind throws EInternalError.
TAnimalHerd HerdOf(uint8_t Kind);
// All animals of the kind, males and females of every age.
int64_t HerdSize(uint8_t Kind);

// Food an adult animal of the kind gives when it is killed.
int32_t FoodPerAdult(uint8_t Kind);

struct TAdultSlaughter {
  int32_t Killed = 0;
  bool FewerThanAsked = false;  // the herd ran out before Count animals were killed
};
// Kills up to Count animals, youngest class first and males before females within a class:
// food for each, the list price off CompanyValue, the expected young of a pregnant female lost,
// and the places of the animals killed given back.
TAdultSlaughter KillAdultAnimals(uint8_t Kind, int32_t Count);
// Kills every adult of the kind (the young counters stay): food, places, CompanyValue, and for
// cows, goats and pigs no young expected any more.
void KillWholeHerd(uint8_t Kind);

// Places taken and given back in the 16-bit portions the capacity routines accept, with one
// call even for none so that the capacity log reads the same. TakePlaces returns how many of
// Count found no place.
int64_t TakePlaces(uint8_t Kind, int64_t Count);
void GivePlacesBack(uint8_t Kind, int64_t Count);
