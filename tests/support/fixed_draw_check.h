#pragma once
// Every draw a test fixes names its range. While a test runs the generator is watched: a draw of
// another range where a fixed draw stands fails the test with both ranges named, and so does a
// fixed draw the rules never make. The check starts and ends with each test by itself.
#include <cstdint>
#include <string>
#include <vector>

struct TFixedDraw {
  uint32_t StateAfter;  // the generator's state once the draw is made
  int32_t Range;
  int32_t Value;
  std::string Where;  // names the draw in a failure
};

// The draws of one fixing. A new fixing ends the one of its kind before it, whose draws must have
// been made by then. Reseeded draws all come from the one seed of a clock that stands still, so they share
// their state and are expected one after the other, each once; other fixed draws may be made
// again (a test may run the rules twice from one seed).
void ExpectFixedDraws(const std::vector<TFixedDraw>& Draws, bool Reseeded = false);
