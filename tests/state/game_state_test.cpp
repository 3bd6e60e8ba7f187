/*
 * Checks that the state's arrays keep the game's own index bounds and throw outside them, and that
 * a reset brings everything back to zero. Both tests work on the one global State.
 */
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/internal_error.h"
#include "support/fresh_state.h"

namespace {

using GameStateTest = FreshStateTest;

TEST_F(GameStateTest, ArraysAreIndexedAsTheGameIndexesThemAndRefuseStrayIndexes) {
  State.DatingPlaceOpen[2] = 1;
  State.DatingPlaceOpen[7] = 1;
  State.TerrainMap[192] = 33;
  // Items is the plain storage, so front and back show that indexes 2 and 7 are its two ends.
  EXPECT_EQ(State.DatingPlaceOpen.Items.front(), 1);
  EXPECT_EQ(State.DatingPlaceOpen.Items.back(), 1);
  EXPECT_EQ(State.TerrainMap.Items.back(), 33);
  EXPECT_THROW(State.DatingPlaceOpen[1], EInternalError);
  EXPECT_THROW(State.DatingPlaceOpen[8], EInternalError);
  EXPECT_THROW(State.PartyExists[0], EInternalError);
  EXPECT_THROW(State.TerrainMap[0], EInternalError);
  EXPECT_THROW(State.CowFemales[11], EInternalError);
  // Eleven items with 11 refused means the indexes run from 0 to 10.
  EXPECT_EQ(State.CowFemales.Count, 11u);
}

TEST_F(GameStateTest, AFreshStateIsAllZeroWithNoBuildingList) {
  State.Money = 5;
  State.PartyPopularity[3] = 7;
  State.Buildings.Create();
  ResetGameState();
  EXPECT_EQ(State.Money, 0);
  EXPECT_EQ(State.PartyPopularity[3], 0);
  EXPECT_FALSE(State.Buildings.Exists());
  EXPECT_TRUE(State.PlayerName.empty());
  EXPECT_TRUE(State.NewsLists[4].empty());
}

}  // namespace
