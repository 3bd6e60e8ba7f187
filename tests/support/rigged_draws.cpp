/*
 * Runs the generator backwards to find a seed whose coming draws take chosen values. SeedForDraws
 * walks the states that give the earliest wanted draw, checks the others by stepping forward,
 * hands the match to ExpectFixedDraws and steps back to the seed. The search rests on Next and
 * Previous undoing each other modulo 2^32.
 */
#include "support/rigged_draws.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/fixed_draw_check.h"

namespace {

constexpr uint32_t Multiplier = 134775813u;

constexpr uint32_t InverseOfMultiplier() {
  // An odd number squared is 1 modulo 8, so the start is right in 3 bits, then 6, 12, 24 and 48.
  uint32_t Inverse = Multiplier;  // Newton's steps double the correct low bits each time
  for (int Step = 0; Step < 5; ++Step) Inverse *= 2u - Multiplier * Inverse;
  return Inverse;
}
static_assert(Multiplier * InverseOfMultiplier() == 1u);

uint32_t Next(uint32_t Seed) { return Seed * Multiplier + 1u; }
uint32_t Previous(uint32_t Seed) { return (Seed - 1u) * InverseOfMultiplier(); }
// The draw Random(Range) gives once the generator has moved on to State.
int32_t DrawFrom(uint32_t State, int32_t Range) {
  return static_cast<int32_t>((static_cast<uint64_t>(State) * static_cast<uint32_t>(Range)) >> 32);
}

}  // namespace

int32_t DrawFromSeed(uint32_t Seed, int32_t Range) { return DrawFrom(Next(Seed), Range); }

uint32_t SeedAfterDraws(uint32_t Seed, int Count) {
  for (int Draw = 0; Draw < Count; ++Draw) Seed = Next(Seed);
  return Seed;
}

uint32_t SeedForDraws(std::vector<TWantedDraw> Draws) {
  if (Draws.empty()) {
    ExpectFixedDraws({});
    return 0;
  }
  std::sort(Draws.begin(), Draws.end(), [](const TWantedDraw& A, const TWantedDraw& B) { return A.Position < B.Position; });
  const TWantedDraw& First = Draws.front();
  // The generator states that give the first wanted draw, tried until the others come out too.
  const uint64_t Range = static_cast<uint32_t>(First.Range);
  // Both bounds round up: range 4, value 1 gives the states from 2^30 to just below 2^31. A value
  // outside its range leaves no states and ends in the throw.
  const uint64_t Low = ((uint64_t{static_cast<uint32_t>(First.Value)} << 32) + Range - 1) / Range;
  const uint64_t High = std::min(((uint64_t{static_cast<uint32_t>(First.Value) + 1} << 32) + Range - 1) / Range,
                                 uint64_t{1} << 32);
  for (uint64_t State = Low; State < High; ++State) {
    const uint32_t AtFirst = static_cast<uint32_t>(State);
    const bool AllCome = std::all_of(Draws.begin(), Draws.end(), [&](const TWantedDraw& Draw) {
      return DrawFrom(SeedAfterDraws(AtFirst, Draw.Position - First.Position), Draw.Range) == Draw.Value;
    });
    if (!AllCome) continue;
    std::vector<TFixedDraw> Fixed;
    for (const TWantedDraw& Draw : Draws)
      Fixed.push_back({SeedAfterDraws(AtFirst, Draw.Position - First.Position), Draw.Range, Draw.Value,
                       "fixed at position " + std::to_string(Draw.Position)});
    ExpectFixedDraws(Fixed);
    uint32_t Seed = AtFirst;
    // AtFirst is the state after the first wanted draw, so position 0 takes one step back,
    // position 3 four.
    for (int Draw = 0; Draw <= First.Position; ++Draw) Seed = Previous(Seed);
    return Seed;
  }
  throw std::logic_error("no seed gives these draws");
}

// For N = 6, (2^32 - 1) * 6 / 2^32 rounds down to 5.
uint32_t SeedForTopOfAnyRange() { return Previous(0xFFFFFFFFu); }
