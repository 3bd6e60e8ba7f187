#pragma once
// Chosen values for the next draws of Random, one after the other (SeedForDraws with the
// positions 0, 1, 2 ...): RandSeed is set to the seed that yields them, and each must then be drawn
// with its own range.
#include <cstdint>
#include <initializer_list>
#include <vector>

struct TDraw {
  int32_t Range;  // the N of Random(N)
  int32_t Value;  // 0..N-1
};

// Fails the test when no seed gives them.
void SetNextDraws(const std::vector<TDraw>& Draws);
inline void SetNextDraws(std::initializer_list<TDraw> Draws) { SetNextDraws(std::vector<TDraw>(Draws)); }

// The next draw, whatever its range, comes out at the top of it (N - 1); its range is not checked.
void SetNextDrawToItsTop();
