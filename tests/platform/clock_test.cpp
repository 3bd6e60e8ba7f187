/*
 * Tests the date and time texts, the system clock and the swapping of the clock behind Clock().
 * The system clock cannot be compared with a fixed value, so its reading is bracketed between two
 * others or measured across a sleep. A fixed clock stands in for it only within one block, after
 * which the system clock must answer again.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

#include "support/fixed_clock.h"

namespace {

struct TFormatCase {
  TDateTimeParts When;
  const char* Date;
  const char* Time;
};

TEST(ClockFormatTest, DayMonthYearAnd24HourTimeWithLeadingZeros) {
  const std::vector<TFormatCase> Cases = {
      {{2026, 3, 5, 7, 5, 9, 0}, "05.03.2026", "07:05:09"},
      {{2026, 12, 19, 23, 59, 59, 999}, "19.12.2026", "23:59:59"},
      {{2001, 1, 31, 0, 0, 0, 0}, "31.01.2001", "00:00:00"},
      {{2026, 10, 1, 12, 30, 0, 0}, "01.10.2026", "12:30:00"},
  };
  for (const TFormatCase& Case : Cases) {
    EXPECT_EQ(FormatDate(Case.When), Case.Date);
    EXPECT_EQ(FormatTime(Case.When), Case.Time);
  }
}

// Seconds since the epoch of a local time as the system understands it.
std::time_t LocalToEpoch(const TDateTimeParts& When) {
  std::tm Local{};
  // The C structure counts years from 1900 and months from 0, so March 2026 becomes 126 and 2.
  Local.tm_year = When.Year - 1900;
  Local.tm_mon = When.Month - 1;
  Local.tm_mday = When.Day;
  Local.tm_hour = When.Hour;
  Local.tm_min = When.Minute;
  Local.tm_sec = When.Second;
  // A negative value lets mktime work out whether daylight saving time applies.
  Local.tm_isdst = -1;
  return std::mktime(&Local);
}

TEST(SystemClockTest, NowIsTheLocalTime) {
  // The same clock on both sides: std::time may read a coarser clock that lags a tick behind.
  using std::chrono::system_clock;
  const std::time_t Before = system_clock::to_time_t(system_clock::now());
  const TDateTimeParts Now = Clock().Now();
  const std::time_t After = system_clock::to_time_t(system_clock::now());
  // Both bounds are inclusive, since all three readings usually fall within the same second.
  EXPECT_GE(LocalToEpoch(Now), Before);
  EXPECT_LE(LocalToEpoch(Now), After);
  EXPECT_GE(Now.Millisecond, 0);
  EXPECT_LT(Now.Millisecond, 1000);
}

TEST(SystemClockTest, TickCountCountsMilliseconds) {
  const uint32_t Start = Clock().TickCount();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  // Unsigned subtraction stays right even if the counter wraps between the two readings.
  const uint32_t Elapsed = Clock().TickCount() - Start;
  EXPECT_GE(Elapsed, 30u);
  // Wide enough for a slow machine, yet a counter in microseconds would give at least 30000 and
  // fail.
  EXPECT_LT(Elapsed, 5000u);
}

TEST(SetClockTest, InstalledClockAnswersUntilRemoved) {
  // Kept by address, so the last check proves that the very same clock is back and not merely an
  // equal one.
  TClock* System = &Clock();
  {
    TFixedClock Fixed;
    Fixed.When = {2026, 3, 5, 7, 5, 9, 0};
    // Sixteen ticks below the 32-bit wrap; a signed or narrowed value on the way would show.
    Fixed.Ticks = 0xFFFFFFF0u;
    EXPECT_EQ(&Clock(), &Fixed);
    EXPECT_EQ(FormatDate(Clock().Now()), "05.03.2026");
    EXPECT_EQ(Clock().TickCount(), 0xFFFFFFF0u);
  }
  EXPECT_EQ(&Clock(), System);
}

}  // namespace
