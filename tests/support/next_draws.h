#pragma once
// Chosen values for the next draws of Random. The generator is run backwards: RandSeed is set to
// the seed that yields them in order.
#include <cstdint>
#include <initializer_list>

struct TDraw {
  int32_t Range;  // the N of Random(N)
  int32_t Value;  // 0..N-1
};

// The next draws give Draws in order (a search over the seeds of the first value: a few short
// draws after it cost little). Fails the test when no seed gives them.
void SetNextDraws(std::initializer_list<TDraw> Draws);
