#include "turn/world/popularity_pull.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

struct TPullCase {
  TPopularityPull Pull;
  std::array<uint8_t, 11> NewValues;  // from the old values 0..10
};

TEST(PopularityPullTest, EachTablePullsTowardTheMiddleAndLeavesBytesOutsideItAlone) {
  const TPullCase Cases[] = {
      {ppVillageElection, {3, 4, 5, 5, 5, 5, 5, 5, 5, 6, 7}},
      {ppGovernmentElection, {2, 3, 4, 5, 5, 5, 5, 5, 6, 7, 8}},
      {ppEfsElectionOrLeaderDeath, {2, 2, 3, 4, 5, 5, 5, 6, 7, 8, 8}},
      {ppDrift, {1, 2, 3, 4, 4, 5, 6, 6, 7, 8, 9}},
  };
  for (const TPullCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "table " << int(Case.Pull));
    for (uint8_t Old = 0; Old <= 10; ++Old) EXPECT_EQ(PulledPopularity(Case.Pull, Old), Case.NewValues[Old]) << int(Old);
    // A turn left early by an error may leave such a byte until the footer clamps it.
    for (uint8_t Outside : {11, 12, 100, 240, 241, 255}) EXPECT_EQ(PulledPopularity(Case.Pull, Outside), Outside);
  }
}

}  // namespace
