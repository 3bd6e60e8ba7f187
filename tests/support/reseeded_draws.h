#pragma once
// Draws made to order for the rules that reseed from the clock before every draw.
#include <vector>

#include "support/fixed_clock.h"
#include "support/next_draws.h"

// The fixed clock set (seconds and milliseconds of the day) so that a reseed from it makes the
// first draw of each range give its value; the rules must make these draws in their order, each
// the first after a reseed.
void SetClockForReseededDraws(TFixedClock& Clock, const std::vector<TDraw>& Draws);
