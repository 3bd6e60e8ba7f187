#include "support/next_draws.h"

#include <gtest/gtest.h>

#include "platform/rtl.h"

namespace {

constexpr uint32_t Multiplier = 134775813u;

uint32_t Advanced(uint32_t Seed) { return Seed * Multiplier + 1u; }

int32_t DrawOf(uint32_t Seed, int32_t Range) {
  return static_cast<int32_t>((uint64_t{Seed} * static_cast<uint32_t>(Range)) >> 32);
}

// The multiplier is odd, so it has an inverse modulo 2^32 (Newton's iteration doubles the exact
// bits each step).
uint32_t InverseMultiplier() {
  uint32_t Inverse = Multiplier;
  for (int Step = 0; Step < 5; ++Step) Inverse *= 2u - Multiplier * Inverse;
  return Inverse;
}

bool RestFollows(uint32_t Seed, const TDraw* Next, const TDraw* End) {
  for (; Next != End; ++Next) {
    Seed = Advanced(Seed);
    if (DrawOf(Seed, Next->Range) != Next->Value) return false;
  }
  return true;
}

}  // namespace

void SetNextDraws(std::initializer_list<TDraw> Draws) {
  if (Draws.size() == 0) return;
  const TDraw First = *Draws.begin();
  // The seeds after the first advance that give the first value: Value * 2^32 / Range rounded up,
  // up to the next value's first seed.
  const uint64_t From = ((uint64_t{uint32_t(First.Value)} << 32) + uint32_t(First.Range) - 1) / uint32_t(First.Range);
  const uint64_t To = ((uint64_t{uint32_t(First.Value) + 1} << 32) + uint32_t(First.Range) - 1) / uint32_t(First.Range);
  for (uint64_t Seed = From; Seed < To; ++Seed) {
    if (!RestFollows(static_cast<uint32_t>(Seed), Draws.begin() + 1, Draws.end())) continue;
    RandSeed = (static_cast<uint32_t>(Seed) - 1u) * InverseMultiplier();
    return;
  }
  ADD_FAILURE() << "no seed gives the chosen draws";
}
