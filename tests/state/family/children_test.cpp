/*
 * Checks RemoveChild, which takes one child out of the parallel per-child arrays in State, moves
 * the later children down a slot and clears the slot left over at the end. The fixture fills each
 * slot with values derived from its number, so after a removal a slot's contents tell which child
 * it came from.
 */
#include "state/family/children.h"

#include <gtest/gtest.h>

#include "state/game_state.h"
#include "support/child_slots.h"
#include "support/state_fixture.h"

namespace {

class RemoveChildTest : public StateTest {
 protected:
  // Slot n holds fields that name it: age 10 + n, name "Dítě n", and so on.
  void GiveChildren(int Count) {
    State.ChildCount = static_cast<uint8_t>(Count);
    for (int N = 0; N < Count; ++N) {
      State.ChildAge[N] = static_cast<uint8_t>(10 + N);
      State.ChildBirthSeason[N] = static_cast<uint8_t>(1 + N);
      State.ChildPopularity[N] = static_cast<uint8_t>(4 + N);
      State.ChildIsMale[N] = static_cast<uint8_t>(N % 2);
      // The same for each child, so this field cannot show a wrong move; the numbered fields do
      // that.
      State.ChildMarried[N] = 1;
      State.ChildHelpLeft[N] = static_cast<uint8_t>(2 + N);
      State.ChildLivingStandard[N] = static_cast<uint8_t>(6 + N);
      State.ChildName[N] = "Dítě " + std::to_string(N);
    }
  }

  // Origin is the slot the child had before the removal. After slot 0 goes, slot 0 holds origin 1,
  // so its age must be 11; an array left unmoved would still show 10.
  static void ExpectSlotHolds(int Slot, int Origin) {
    EXPECT_EQ(State.ChildAge[Slot], 10 + Origin);
    EXPECT_EQ(State.ChildBirthSeason[Slot], 1 + Origin);
    EXPECT_EQ(State.ChildPopularity[Slot], 4 + Origin);
    EXPECT_EQ(State.ChildIsMale[Slot], Origin % 2);
    EXPECT_EQ(State.ChildMarried[Slot], 1);
    EXPECT_EQ(State.ChildHelpLeft[Slot], 2 + Origin);
    EXPECT_EQ(State.ChildLivingStandard[Slot], 6 + Origin);
    EXPECT_EQ(State.ChildName[Slot], "Dítě " + std::to_string(Origin));
  }
};

TEST_F(RemoveChildTest, TheFirstOfThreeLeavesTheOthersMovedDownInEveryArray) {
  GiveChildren(3);
  RemoveChild(0);
  EXPECT_EQ(State.ChildCount, 2);
  ExpectSlotHolds(0, 1);
  ExpectSlotHolds(1, 2);
  ExpectChildSlotClear(2);
  EXPECT_EQ(NewLogTexts(), std::vector<std::string>{"Odstraněno dítě č. 0"});
}

TEST_F(RemoveChildTest, TheOnlyChildLeavesEveryArrayClear) {
  GiveChildren(1);
  RemoveChild(0);
  EXPECT_EQ(State.ChildCount, 0);
  ExpectChildSlotClear(0);
}

TEST_F(RemoveChildTest, TheLastOfThreeKeepsTheOthersWhereTheyAre) {
  GiveChildren(3);
  RemoveChild(2);
  EXPECT_EQ(State.ChildCount, 2);
  ExpectSlotHolds(0, 0);
  ExpectSlotHolds(1, 1);
  // Nothing moves when the last child goes, but its own slot must still be cleared.
  ExpectChildSlotClear(2);
  EXPECT_EQ(NewLogTexts(), std::vector<std::string>{"Odstraněno dítě č. 2"});
}

}  // namespace
