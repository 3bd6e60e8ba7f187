#pragma once
// Seeds that make chosen draws of the generator come out as a test needs. The game's draws are
// made in a fixed order and the seed moves on by the same step whatever the range, so a draw is
// known by its place in that order.
#include <cstdint>
#include <initializer_list>
#include <vector>

struct TWantedDraw {
  int Position;  // 0: the next draw
  int32_t Range;
  int32_t Value;
};

// A seed that gives every wanted draw; the draws between them may come out as they like. Each
// wanted draw must then be made, with its range (see fixed_draw_check.h).
uint32_t SeedForDraws(std::vector<TWantedDraw> Wanted);
inline uint32_t SeedForDraws(std::initializer_list<TWantedDraw> Wanted) {
  return SeedForDraws(std::vector<TWantedDraw>(Wanted));
}
// The seed after Count further draws from Seed.
uint32_t SeedAfterDraws(uint32_t Seed, int Count);
// The draw Random(Range) makes from Seed, without drawing.
int32_t DrawFromSeed(uint32_t Seed, int32_t Range);
// A seed whose next draw gives N - 1 whatever its N: a draw left unfixed at its top.
uint32_t SeedForTopOfAnyRange();
