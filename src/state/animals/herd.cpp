/*
 * Gives the animal code one view of each kind's stock, which the game state keeps in separate
 * fields.
 */
#include "state/animals/herd.h"

#include <numeric>

#include "state/game_state.h"
#include "state/internal_error.h"
#include "state/kinds.h"

// The spans and pointers refer to State itself, so a write through the result changes the game.
TAnimalHerd HerdOf(uint8_t Kind) {
  switch (Kind) {
    case akCow: return {State.CowMales.Items, State.CowFemales.Items, &State.CowYoungExpected, &State.CowYoung};
    case akGoat: return {State.GoatMales.Items, State.GoatFemales.Items, &State.GoatYoungExpected, &State.GoatYoung};
    case akPig: return {State.PigMales.Items, State.PigFemales.Items, &State.PigYoungExpected, &State.PigYoung};
    case akGoose: return {State.GooseMales.Items, State.GooseFemales.Items, nullptr, &State.GooseYoung};
    case akHen: return {State.HenMales.Items, State.HenFemales.Items, nullptr, &State.HenYoung};
    case akRabbit: return {State.RabbitMales.Items, State.RabbitFemales.Items, nullptr, &State.RabbitYoung};
    default: RaiseIndexError(Kind, 0, AnimalKindCount - 1);
  }
}

int64_t HerdSize(uint8_t Kind) {
  const TAnimalHerd Herd = HerdOf(Kind);
  // The 64-bit start value makes the whole sum run in 64 bits, though the counts have 32.
  return std::accumulate(Herd.Males.begin(), Herd.Males.end(), int64_t{0}) +
         std::accumulate(Herd.Females.begin(), Herd.Females.end(), int64_t{0});
}
