/*
 * Supplies the time through one replaceable pointer, which starts at the built-in system clock.
 * Dates come from the wall clock and ticks from the steady clock, so changing the computer's date
 * does not move the tick count. The formatters use only the parts passed to them.
 */
#include "platform/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

class TSystemClock : public TClock {
 public:
  TDateTimeParts Now() override {
    using namespace std::chrono;
    const auto Moment = system_clock::now();
    const std::time_t Seconds = system_clock::to_time_t(Moment);
    std::tm Local{};
    localtime_r(&Seconds, &Local);
    const auto SinceEpoch = duration_cast<milliseconds>(Moment.time_since_epoch()).count();
    TDateTimeParts Parts;
    // tm counts years from 1900 and months from 0: 126 and 11 become 2026 and 12.
    Parts.Year = Local.tm_year + 1900;
    Parts.Month = Local.tm_mon + 1;
    Parts.Day = Local.tm_mday;
    Parts.Hour = Local.tm_hour;
    Parts.Minute = Local.tm_min;
    Parts.Second = Local.tm_sec;
    // Keeps the result in 0 to 999 even before 1970: -1 gives -1 + 1000 = 999.
    Parts.Millisecond = static_cast<int>((SinceEpoch % 1000 + 1000) % 1000);
    return Parts;
  }

  uint32_t TickCount() override {
    using namespace std::chrono;
    const auto Elapsed = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    // The cast keeps the low 32 bits, so the count wraps after about 49.7 days.
    return static_cast<uint32_t>(Elapsed.count());
  }
};

TSystemClock SystemClock;
TClock* CurrentClock = &SystemClock;

std::string FormatThree(const char* Format, int A, int B, int C) {
  // Three ints of at most 11 characters, two separators and the terminator need 36 bytes.
  char Buffer[48];
  std::snprintf(Buffer, sizeof Buffer, Format, A, B, C);
  return Buffer;
}

}  // namespace

TClock& Clock() { return *CurrentClock; }

void SetClock(TClock* Replacement) { CurrentClock = Replacement ? Replacement : &SystemClock; }

std::string FormatDate(const TDateTimeParts& When) {
  return FormatThree("%02d.%02d.%04d", When.Day, When.Month, When.Year);
}

std::string FormatTime(const TDateTimeParts& When) {
  // Every log line starts with it: two digits each without the formatter when they fit.
  const auto TwoDigits = [](int Value) { return Value >= 0 && Value <= 99; };
  // Digit holds only for 0 to 9: an hour of 100 would give '0' + 10, a colon, so such values go to
  // the formatter.
  if (!TwoDigits(When.Hour) || !TwoDigits(When.Minute) || !TwoDigits(When.Second))
    return FormatThree("%02d:%02d:%02d", When.Hour, When.Minute, When.Second);
  const auto Digit = [](int Value) { return static_cast<char>('0' + Value); };
  return {Digit(When.Hour / 10),   Digit(When.Hour % 10),   ':', Digit(When.Minute / 10), Digit(When.Minute % 10),
          ':',                     Digit(When.Second / 10), Digit(When.Second % 10)};
}
