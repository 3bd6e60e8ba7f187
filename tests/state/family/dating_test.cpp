#include "state/family/dating.h"

#include <gtest/gtest.h>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "support/next_draws.h"
#include "support/fresh_state.h"

namespace {

struct TOddsCase {
  int Place;
  TGirl Girl;
  int Standard, Range;
};

class AcceptanceTest : public testing::TestWithParam<TOddsCase> {};

TEST_P(AcceptanceTest, TheFirstStepThatHoldsSetsTheRange) {
  const TOddsCase& Case = GetParam();
  EXPECT_EQ(AcceptanceRange(Case.Place, Case.Girl, Case.Standard), Case.Range);
}

INSTANTIATE_TEST_SUITE_P(
    Borders, AcceptanceTest,
    testing::Values(TOddsCase{dpPub, grLeft, 5, 3}, TOddsCase{dpPub, grLeft, 4, 4}, TOddsCase{dpPub, grLeft, 1, 6},
                    TOddsCase{dpPub, grMiddle, 7, 3}, TOddsCase{dpPub, grMiddle, 1, 8}, TOddsCase{dpPub, grRight, 1, 4},
                    TOddsCase{dpPub, grRight, 0, 5}, TOddsCase{dpNeighbours, grMiddle, 9, 2},
                    TOddsCase{dpNeighbours, grMiddle, 8, 3}, TOddsCase{dpNeighbours, grRight, 4, 2},
                    TOddsCase{dpBusStop, grRight, 3, 4}, TOddsCase{dpBusStop, grRight, 2, 5},
                    TOddsCase{dpShop, grMiddle, 3, 6}, TOddsCase{dpPark, grLeft, 0, 3},
                    TOddsCase{dpPark, grMiddle, 8, 3}, TOddsCase{dpCinema, grLeft, 10, 4},
                    TOddsCase{dpCinema, grMiddle, 2, 8}, TOddsCase{dpParty, grLeft, 7, 5},
                    TOddsCase{dpParty, grMiddle, 8, 3}, TOddsCase{dpParty, grRight, 0, 4},
                    TOddsCase{dpExhibition, grMiddle, 10, 3}, TOddsCase{dpExhibition, grRight, 7, 4}));

class DatingPlaceTest : public FreshStateTest {};

TEST_F(DatingPlaceTest, InvitationsAndStandingOpenThePlaces) {
  EXPECT_TRUE(DatingPlaceIsOpen(dpPub, 0));
  EXPECT_TRUE(DatingPlaceIsOpen(dpNeighbours, 0));
  EXPECT_FALSE(DatingPlaceIsOpen(dpPark, 10));
  State.DatingPlaceOpen[dpPark] = 1;
  EXPECT_TRUE(DatingPlaceIsOpen(dpPark, 0));
  State.DatingPlaceOpen[dpParty] = 1;
  State.DatingPlaceOpen[dpExhibition] = 1;
  EXPECT_FALSE(DatingPlaceIsOpen(dpParty, 4));
  EXPECT_TRUE(DatingPlaceIsOpen(dpParty, 5));
  EXPECT_FALSE(DatingPlaceIsOpen(dpExhibition, 6));
  EXPECT_TRUE(DatingPlaceIsOpen(dpExhibition, 7));
}

// Standard, beauty, intelligence in that order; a fixed trait takes no draw.
TEST_F(DatingPlaceTest, TraitsAreDrawnInOrderAndFixedOnesDrawNothing) {
  SetNextDraws({{4, 3}, {4, 1}});  // the cinema's middle girl: standard Random(4) + 6, wits Random(4) + 3
  DrawAcceptedGirlTraits(dpCinema, grMiddle);
  EXPECT_EQ(State.PartnerLivingStandard, 9);
  EXPECT_EQ(State.PartnerBeauty, 0);
  EXPECT_EQ(State.PartnerIntelligence, 4);
  EXPECT_EQ(State.PartnerPopularity, 4);

  SetNextDraws({{5, 4}, {8, 7}, {8, 0}});  // the exhibition's right girl
  DrawAcceptedGirlTraits(dpExhibition, grRight);
  EXPECT_EQ(State.PartnerLivingStandard, 10);
  EXPECT_EQ(State.PartnerBeauty, 10);
  EXPECT_EQ(State.PartnerIntelligence, 3);
  EXPECT_EQ(State.PartnerPopularity, 8);
}

TEST_F(DatingPlaceTest, LeavingCostsFixedCrowns) {
  EXPECT_EQ(DatingPlaceTexts(dpBusStop).LeavingCost, 50);
  EXPECT_EQ(DatingPlaceTexts(dpPark).LeavingCost, 100);
  EXPECT_EQ(DatingPlaceTexts(dpParty).LeavingCost, 500);
  EXPECT_EQ(DatingPlaceTexts(dpExhibition).LeavingCost, 1000);
}

}  // namespace
