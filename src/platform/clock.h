#pragma once
// Local date and time and the millisecond tick count; tests replace the clock.
#include <cstdint>
#include <string>

struct TDateTimeParts {
  int Year = 0, Month = 0, Day = 0;
  int Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
};

class TClock {
 public:
  virtual ~TClock() = default;
  virtual TDateTimeParts Now() = 0;
  virtual uint32_t TickCount() = 0;  // milliseconds, wraps at 2^32
};

// The clock in use; the system clock unless a test installed another one.
TClock& Clock();
// Installs a clock (not owned); nullptr brings back the system clock.
void SetClock(TClock* Replacement);

// "19.12.2026" and "07:05:09" (24-hour time with seconds).
std::string FormatDate(const TDateTimeParts& When);
std::string FormatTime(const TDateTimeParts& When);
