/*
 * Slaughters adults by lowering the herd's age counters through the spans from HerdOf, booking
 * food and company value in State as it goes. A table by kind supplies the food and the loss of
 * expected young. KillAdultAnimals takes one animal at a time and returns the places in one call
 * at the end, while KillWholeHerd settles a whole age class per step.
 */
#include "state/animals/killing.h"

#include <algorithm>
#include <array>

#include "state/buildings/places.h"
#include "state/game_state.h"
#include "state/internal_error.h"
#include "state/kinds.h"

namespace {

// What killing an adult of the kind yields and costs.
struct TSlaughterRule {
  int32_t Food;
  int32_t LostYoung;      // expected young lost with a female of at least LostFromAge years,
  int32_t LostFromAge;    // while more than ExpectedAbove young are expected
  int32_t ExpectedAbove;
};

constexpr std::array<TSlaughterRule, AnimalKindCount> SlaughterRules{{
    {50, 1, 3, 0},  // cow
    {50, 1, 3, 0},  // goat
    {50, 5, 2, 4},  // pig
    {5, 0, 0, 0},   // goose
    {5, 0, 0, 0},   // hen
    {5, 0, 0, 0},   // rabbit
}};

const TSlaughterRule& SlaughterRuleOf(uint8_t Kind) {
  if (Kind >= AnimalKindCount) RaiseIndexError(Kind, 0, AnimalKindCount - 1);
  return SlaughterRules[Kind];
}

// The threshold keeps the counter from going below zero: a pig aged 2 takes 5 expected young to 0,
// but leaves 4 untouched.
void LoseExpectedYoung(const TAnimalHerd& Herd, const TSlaughterRule& Rule, int Age) {
  if (Herd.ExpectedYoung && Rule.LostYoung > 0 && Age >= Rule.LostFromAge && *Herd.ExpectedYoung > Rule.ExpectedAbove)
    *Herd.ExpectedYoung -= Rule.LostYoung;
}

}  // namespace

int32_t FoodPerAdult(uint8_t Kind) { return SlaughterRuleOf(Kind).Food; }

TAdultSlaughter KillAdultAnimals(uint8_t Kind, int32_t Count, int32_t PlacesTo) {
  const TSlaughterRule& Rule = SlaughterRuleOf(Kind);
  const TAnimalHerd Herd = HerdOf(Kind);
  const int LastAge = static_cast<int>(Herd.Males.size()) - 1;
  TAdultSlaughter Result;
  int Age = 0;
  // Age advances only once both counters of the class are used up, and that pass kills nothing.
  // With males {1, 0}, females {0, 2} and Count 2, the male of age 0 goes first, then one female
  // of age 1.
  while (Result.Killed < Count) {
    if (Herd.Males[Age] > 0) {
      --Herd.Males[Age];
      State.CompanyValue -= State.AnimalMalePrice[Kind];
    } else if (Herd.Females[Age] > 0) {
      --Herd.Females[Age];
      State.CompanyValue -= State.AnimalFemalePrice[Kind];
      LoseExpectedYoung(Herd, Rule, Age);
    } else if (Age == LastAge) {
      Result.FewerThanAsked = true;
      break;
    } else {
      ++Age;
      continue;
    }
    State.Food += Rule.Food;
    ++Result.Killed;
  }
  GivePlacesBack(Kind, Result.Killed, PlacesTo);
  return Result;
}

void KillWholeHerd(uint8_t Kind) {
  const TSlaughterRule& Rule = SlaughterRuleOf(Kind);
  const TAnimalHerd Herd = HerdOf(Kind);
  for (size_t Age = 0; Age < Herd.Males.size(); ++Age) {
    // References into the herd: zeroed last, because food, places and value are worked out from
    // them.
    int32_t& Males = Herd.Males[Age];
    int32_t& Females = Herd.Females[Age];
    // Every male gives one unit of food here, whatever the kind.
    State.Food += Males + Rule.Food * Females;
    GivePlacesBack(Kind, int64_t{Males} + Females);
    State.CompanyValue -= int64_t{State.AnimalMalePrice[Kind]} * Males + int64_t{State.AnimalFemalePrice[Kind]} * Females;
    Males = 0;
    Females = 0;
  }
  if (Herd.ExpectedYoung) *Herd.ExpectedYoung = 0;
}
