/*
 * Installs itself as the current clock and answers with its public fields.
 */
#include "support/fixed_clock.h"

TFixedClock::TFixedClock() { SetClock(this); }

TFixedClock::~TFixedClock() { SetClock(nullptr); }

TDateTimeParts TFixedClock::Now() { return When; }

uint32_t TFixedClock::TickCount() { return Ticks; }
