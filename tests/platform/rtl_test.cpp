/*
 * Checks the run-time functions for random numbers, rounding and turning numbers into text against
 * tables of exact results. Random and Randomize work through the shared RandSeed, so each of their
 * tests sets it before the first call. Randomize also reads the clock, which is fixed for that
 * test; the other functions are tested by argument and result alone.
 */
#include "platform/rtl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "support/fixed_clock.h"

namespace {

// Each row: seed before the call, N, seed after (seed * 134775813 + 1 mod 2^32) and the result,
// the high half of the 64-bit product seed_after * N.
struct TRandomCase {
  uint32_t SeedBefore;
  int32_t N;
  uint32_t SeedAfter;
  int32_t Result;
};

TEST(RandomTest, AdvancesSeedThenTakesHighHalfOfProduct) {
  // In the fourth row N is 2^31 - 1, so the result is just under half the new seed: 2335298922 / 2
  // is 1167649461, less about 0.54, and the cut leaves 1167649460.
  const std::vector<TRandomCase> Cases = {
      {0, 10, 1, 0},                                 // 1 * 10 >> 32
      {1, 100, 134775814, 3},                        // 13477581400 >> 32
      {0xFFFFFFFFu, 1000, 4160191484u, 968},         // 2^32 - 134775812; 4160191484000 >> 32
      {123456789, 2147483647, 2335298922u, 1167649460},
      {7, 1, 943430692, 0},                          // Random(1) is always 0
      {42, 0, 1365616851, 0},                        // Random(0) gives 0 but still advances
  };
  for (const TRandomCase& Case : Cases) {
    RandSeed = Case.SeedBefore;
    EXPECT_EQ(Random(Case.N), Case.Result) << "seed " << Case.SeedBefore << ", N " << Case.N;
    // Checked besides the result, because for N of 0 or 1 the result is 0 whatever the seed does.
    EXPECT_EQ(RandSeed, Case.SeedAfter) << "seed " << Case.SeedBefore;
  }
}

TEST(RandomTest, SequenceOfDiceFromOneSeed) {
  // The first step turns 2026 into 2472857491; times 6 that is 14837144946, whose high half is 3,
  // the first roll. Rolls run from 0 to 5.
  RandSeed = 2026;
  std::vector<int32_t> Rolls;
  for (int i = 0; i < 8; ++i) Rolls.push_back(Random(6));
  EXPECT_EQ(Rolls, (std::vector<int32_t>{3, 5, 4, 4, 0, 3, 2, 3}));
  EXPECT_EQ(RandSeed, 2229507106u);
}

TEST(RandomTest, RandomizeTakesMillisecondsOfTheDayFromTheClock) {
  TFixedClock FixedClock;
  FixedClock.When = {2026, 3, 5, 13, 45, 30, 250};
  // Differs from the expected seed, so a Randomize that did nothing would be noticed.
  RandSeed = 1;
  Randomize();
  // This comes to 49530250; the date takes no part in it.
  EXPECT_EQ(RandSeed, 13u * 3600000 + 45 * 60000 + 30 * 1000 + 250);
}

struct TRoundCase {
  double X;
  int64_t Expected;
};

TEST(RoundTest, HalvesGoToEven) {
  // 0.49999999999999994 is the largest double below a half: adding 0.5 and cutting would give 1,
  // since the sum itself rounds up. 4503599627370495.5 is the largest double that still has a
  // fraction, and its half goes up to the even neighbour.
  const std::vector<TRoundCase> Cases = {
      {78.75, 79}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {-0.5, 0},
      {-1.5, -2}, {2.4999999999999996, 2}, {0.49999999999999994, 0}, {-1.6, -2}, {1.25, 1},
      {0.0, 0}, {4503599627370494.5, 4503599627370494}, {4503599627370495.5, 4503599627370496},
      {1e18, 1000000000000000000}, {-9223372036854775808.0, std::numeric_limits<int64_t>::min()},
  };
  for (const TRoundCase& Case : Cases) EXPECT_EQ(Round(Case.X), Case.Expected) << "Round(" << Case.X << ")";
}

TEST(TruncTest, CutsTowardsZero) {
  const std::vector<TRoundCase> Cases = {{2.9, 2}, {-2.9, -2}, {0.99, 0}, {-0.99, 0}, {1e15 + 0.5, 1000000000000000}};
  for (const TRoundCase& Case : Cases) EXPECT_EQ(Trunc(Case.X), Case.Expected) << "Trunc(" << Case.X << ")";
}

TEST(RoundTest, RefusesWhatDoesNotFitInt64) {
  // 9223372036854775808.0 is 2^63, one more than the largest int64_t. Its negative does fit and is
  // therefore a row of the rounding table above.
  const double NotFitting[] = {std::nan(""), 9223372036854775808.0, -9.3e18, std::numeric_limits<double>::infinity()};
  for (const double X : NotFitting) {
    EXPECT_THROW(Round(X), std::range_error) << X;
    EXPECT_THROW(Trunc(X), std::range_error) << X;
  }
}

TEST(IntToStrTest, PlainDecimal) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-5), "-5");
  EXPECT_EQ(IntToStr(1234567), "1234567");
  // The smallest value has no positive counterpart in int64_t, so it cannot simply be negated
  // before its digits are written.
  EXPECT_EQ(IntToStr(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

struct TFloatCase {
  double Value;
  const char* Expected;
};

TEST(FloatToStrG1Test, OneSignificantDigitWithDecimalComma) {
  // Halves go away from zero here, unlike in Round: 2.5 gives 3 and -2.5 gives -3. The double for
  // 0.95 lies slightly below it, yet it must count as a half and give 1. The notation is chosen
  // after rounding: 9.6 becomes 10 and is written 1E1, while 0.000095 becomes 0.0001 and stays
  // plain.
  const std::vector<TFloatCase> Cases = {
      {0.2, "0,2"},   {0.4, "0,4"},     {0.6, "0,6"},      {1, "1"},         {2, "2"},
      {2.5, "3"},     {0.5, "0,5"},     {10, "1E1"},       {0.05, "0,05"},   {0.3, "0,3"},
      {1.5, "2"},     {1.4, "1"},       {9.4, "9"},        {9.6, "1E1"},     {12, "1E1"},
      {15, "2E1"},    {250, "3E2"},     {99.5, "1E2"},     {0.95, "1"},      {0.35, "0,4"},
      {0.0001, "0,0001"}, {0.00015, "0,0002"}, {0.000095, "0,0001"}, {0.00005, "5E-5"},
      {1e100, "1E100"}, {0, "0"},       {-0.0, "0"},       {-2.5, "-3"},     {-0.2, "-0,2"},
      {-12, "-1E1"},
  };
  for (const TFloatCase& Case : Cases) EXPECT_EQ(FloatToStrG1(Case.Value), Case.Expected) << Case.Value;
}

TEST(FloatToStrTest, FifteenDigitsTrailingZerosDropped) {
  // 0.1 + 0.2 is 0.30000000000000004 as a double; at fifteen digits only zeros follow the 3, and
  // they are dropped. 123456789012345 just fits into fifteen digits, while 1e15 would need sixteen
  // and takes an exponent.
  const std::vector<TFloatCase> Cases = {
      {0.4, "0,4"},   {1.4, "1,4"},      {7, "7"},        {2.5, "2,5"},   {-1.5, "-1,5"},
      {0.1 + 0.2, "0,3"}, {1.0 / 3, "0,333333333333333"}, {123456789012345, "123456789012345"},
      {1e15, "1E15"}, {0.0001, "0,0001"}, {0.00001, "1E-5"}, {1234.5e-10, "1,2345E-7"},
  };
  for (const TFloatCase& Case : Cases) EXPECT_EQ(FloatToStr(Case.Value), Case.Expected) << Case.Value;
}

}  // namespace
