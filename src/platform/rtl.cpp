/*
 * Keeps one process-wide generator state that Randomize seeds and Random advances, reporting each
 * draw to an optional watcher. Round and Trunc first reduce a double to an integral one, then
 * share a single range check before converting.
 */
#include "platform/rtl.h"

#include <cmath>
#include <stdexcept>

#include "platform/clock.h"

uint32_t RandSeed = 0;

namespace {
TDrawWatcher DrawWatcher = nullptr;
}

TDrawWatcher SetDrawWatcher(TDrawWatcher Watcher) {
  const TDrawWatcher Replaced = DrawWatcher;
  DrawWatcher = Watcher;
  return Replaced;
}

int32_t Random(int32_t N) {
  RandSeed = RandSeed * 134775813u + 1u;
  // Widening to 64 bits first keeps the high half, which scales the seed to the range: seed 2^31
  // with N = 6 gives 3.
  const uint64_t Product = static_cast<uint64_t>(RandSeed) * static_cast<uint32_t>(N);
  const int32_t Result = static_cast<int32_t>(Product >> 32);
  if (DrawWatcher) DrawWatcher(N, Result);
  return Result;
}

void Randomize() {
  const TDateTimeParts When = Clock().Now();
  RandSeed = static_cast<uint32_t>(When.Hour * 3600000 + When.Minute * 60000 + When.Second * 1000 +
                                   When.Millisecond);
}

namespace {

// An integral double as int64; the run-time refuses what does not fit instead of wrapping.
int64_t ToInt64(double Integral) {
  constexpr double Limit = 9223372036854775808.0;  // 2^63
  // Written as a negation so that NaN, which fails both comparisons, is refused too. -2^63 fits,
  // 2^63 does not.
  if (!(Integral >= -Limit && Integral < Limit))
    throw std::range_error("Neplatná operace s reálným číslem");
  return static_cast<int64_t>(Integral);
}

}  // namespace

int64_t Round(double X) {
  // Exact whatever the floating-point rounding mode: X - floor(X) has no rounding error.
  const double Below = std::floor(X);
  const double Fraction = X - Below;
  double Nearest = Below;
  // For -2.5, Below is -3 and Fraction 0.5; fmod gives -1, so odd -3 moves up to -2.
  if (Fraction > 0.5 || (Fraction == 0.5 && std::fmod(Below, 2.0) != 0.0)) Nearest = Below + 1.0;
  return ToInt64(Nearest);
}

int64_t Trunc(double X) { return ToInt64(std::trunc(X)); }

double Power(double Base, double Exponent) { return std::pow(Base, Exponent); }

std::string IntToStr(int64_t Value) { return std::to_string(Value); }
