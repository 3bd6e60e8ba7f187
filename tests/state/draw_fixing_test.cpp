// The helpers that fix the next draws for the rule tests: a fixed draw must be made with its own
// range, or the test fails.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/rtl.h"
#include "support/fixed_clock.h"
#include "support/next_draws.h"
#include "support/reseeded_draws.h"
#include "support/rigged_draws.h"

namespace {

TEST(DrawFixingTest, FixedDrawsComeOutWithTheirOwnRanges) {
  SetNextDraws({{5, 4}, {6, 0}, {1000, 999}});
  EXPECT_EQ(Random(5), 4);
  EXPECT_EQ(Random(6), 0);
  EXPECT_EQ(Random(1000), 999);
}

// The lowest state that gives 3 of Random(5) gives 3 of Random(6) too: only the range tells them apart.
TEST(DrawFixingTest, ADrawOfAnotherRangeWhereAFixedOneStandsFailsNamingBoth) {
  EXPECT_NONFATAL_FAILURE(
      {
        SetNextDraws({{5, 3}});
        Random(6);
      },
      "Random(6) drawn (result 3) where the test fixed Random(5) = 3 (fixed at position 0)");
}

TEST(DrawFixingTest, AFixedDrawNeverMadeFailsWhenTheNextDrawsAreFixed) {
  EXPECT_NONFATAL_FAILURE(
      {
        SetNextDraws({{5, 4}, {8, 1}});
        Random(5);
        SetNextDraws({{3, 2}});
      },
      "the test fixed Random(8) = 1 (fixed at position 1), but no such draw was made");
  EXPECT_EQ(Random(3), 2);
}

TEST(DrawFixingTest, ASeedUsedAgainIsCheckedAgain) {
  const uint32_t Seed = SeedForDraws({{1, 4, 2}});
  RandSeed = Seed;
  Random(9);
  EXPECT_EQ(Random(4), 2);
  RandSeed = Seed;
  Random(9);
  EXPECT_NONFATAL_FAILURE(Random(5), "where the test fixed Random(4) = 2 (fixed at position 1)");
}

// The clock stands still: every reseed gives one seed, and its draws are expected in their order.
TEST(DrawFixingTest, ReseededDrawsAreExpectedOneAfterTheOther) {
  TFixedClock Clock;
  Clock.When = {2026, 12, 19, 9, 15, 0, 0};
  SetClockForReseededDraws(Clock, {{3, 1}, {6, 2}});
  Randomize();
  EXPECT_EQ(Random(3), 1);
  Randomize();
  EXPECT_NONFATAL_FAILURE(Random(4), "where the test fixed Random(6) = 2 (reseeded draw 1 of the fixed ones)");
}

TEST(DrawFixingTest, ADrawLeftAtItsTopIsNotChecked) {
  for (const int32_t Range : {1, 7, 30, 0x7FFFFFFF}) {
    SetNextDrawToItsTop();
    EXPECT_EQ(Random(Range), Range - 1);
  }
}

}  // namespace
