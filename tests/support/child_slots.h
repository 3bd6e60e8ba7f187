#pragma once
// What a free child slot must hold: nothing, in every one of its eight arrays.
#include <gtest/gtest.h>

#include "state/game_state.h"

inline void ExpectChildSlotClear(int Slot) {
  SCOPED_TRACE(Slot);
  EXPECT_EQ(State.ChildAge[Slot], 0);
  EXPECT_EQ(State.ChildBirthSeason[Slot], 0);
  EXPECT_EQ(State.ChildPopularity[Slot], 0);
  EXPECT_EQ(State.ChildIsMale[Slot], 0);
  EXPECT_EQ(State.ChildMarried[Slot], 0);
  EXPECT_EQ(State.ChildHelpLeft[Slot], 0);
  EXPECT_EQ(State.ChildLivingStandard[Slot], 0);
  EXPECT_EQ(State.ChildName[Slot], "");
}
