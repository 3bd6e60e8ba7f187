/*
 * Checks how a popularity byte is read as a signed number and then kept within 0..10 after a
 * change.
 */
#include "state/family/popularity.h"

#include <gtest/gtest.h>

TEST(ChangedPopularity, ReadsWrappedBytesAsBelowZeroBeforeTheBound) {
  // 254 reads as -2, so adding 3 gives 1; 240 stays 240 and is cut to 10.
  const struct { int Value, Delta, Expected; } Cases[] = {
      {5, 2, 7},    {9, 3, 10},  {0, -1, 0},   {3, -5, 0},  {10, 0, 10},
      {254, 3, 1},  {255, 2, 1}, {254, 1, 0},  {241, 5, 0}, {250, -2, 0},
      {11, 0, 10},  {240, -1, 10}, {0, 10, 10}, {255, 11, 10}};
  for (const auto& Case : Cases)
    EXPECT_EQ(ChangedPopularity(static_cast<uint8_t>(Case.Value), Case.Delta), Case.Expected)
        << Case.Value << " + " << Case.Delta;
}

TEST(ChangedPopularity, PopularityValueOfEdges) {
  EXPECT_EQ(PopularityValue(240), 240);
  EXPECT_EQ(PopularityValue(241), -15);
  EXPECT_EQ(PopularityValue(255), -1);
  EXPECT_EQ(PopularityValue(0), 0);
}
