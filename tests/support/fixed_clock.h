#pragma once
// A clock that shows what the test sets: the current clock for the object's lifetime, then the
// system clock again.
#include "platform/clock.h"

class TFixedClock : public TClock {
 public:
  TFixedClock();
  ~TFixedClock() override;
  TFixedClock(const TFixedClock&) = delete;
  TFixedClock& operator=(const TFixedClock&) = delete;

  TDateTimeParts Now() override;
  uint32_t TickCount() override;

  TDateTimeParts When;
  uint32_t Ticks = 0;
};
