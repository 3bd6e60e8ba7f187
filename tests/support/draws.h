#pragma once
// Draws made to order: a seed, or a fixed clock for the rules that reseed from it, whose next
// draws give what a test wants.
#include <cstdint>
#include <vector>

#include "support/fixed_clock.h"

struct TWantedDraw {
  int Range;
  int Result;
};

// The first seed from 1 up whose next Random(Range) calls, in this order, give the results.
uint32_t SeedForDraws(const std::vector<TWantedDraw>& Draws);
// The fixed clock set (seconds and milliseconds of the day) so that a reseed from it makes the
// first draw of each range give its result: for rules that reseed before every draw.
void SetClockForReseededDraws(TFixedClock& Clock, const std::vector<TWantedDraw>& Draws);
