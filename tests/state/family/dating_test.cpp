/*
 * Checks the rules of dating: how likely a girl is to accept, which places are open, which traits
 * an accepted girl brings, and what leaving costs. Random draws are scripted as pairs of range and
 * result, in the order the code asks for them, so the tests pin the ranges and their order as well
 * as the final traits. The acceptance odds need no draws, since AcceptanceRange returns the range
 * itself.
 */
#include "state/family/dating.h"

#include <gtest/gtest.h>

#include <vector>
#include <ostream>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "support/next_draws.h"
#include "support/fresh_state.h"
#include "support/printed_name.h"

namespace {

struct TOddsCase {
  int Place;
  TGirl Girl;
  int Standard, Range;
};

void PrintTo(const TOddsCase& Case, std::ostream* Out) {
  // Indexed by TGirl, so the names must stand in the order of the enum's values.
  const char* const Girls[] = {"left", "middle", "right"};
  *Out << "place " << Case.Place << " " << Girls[Case.Girl] << " standard " << Case.Standard;
}

class AcceptanceTest : public testing::TestWithParam<TOddsCase> {};

// The range depends on the place, the girl and the standard. For the pub's left girl it shrinks as
// the standard rises: 6 at standard 1, 4 at 4 and 3 at 5.
TEST_P(AcceptanceTest, TheFirstStepThatHoldsSetsTheRange) {
  const TOddsCase& Case = GetParam();
  EXPECT_EQ(AcceptanceRange(Case.Place, Case.Girl, Case.Standard), Case.Range);
}

// Many rows come in pairs on both sides of a step, such as the neighbours' middle girl with 3 at
// standard 8 and 2 at 9. Moving a step by one breaks one row of its pair.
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
                    TOddsCase{dpExhibition, grMiddle, 10, 3}, TOddsCase{dpExhibition, grRight, 7, 4}), TPrintedName());

class DatingPlaceTest : public FreshStateTest {};

// The pub and the neighbours need no invitation. The park needs its flag and stays shut without it
// even at standing 10; the party and the exhibition need their flag and also a standing of at
// least 5 and 7.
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
  // A result of 3 gives standard 3 + 6 = 9, and 1 gives wits 1 + 3 = 4. Her beauty is fixed, so no
  // pair stands for it; a draw made for it would take the pair meant for the wits.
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

// Every draw of every girl at the top of its range: the highest standard, beauty and wits she can
// bring; a fixed trait takes no draw.
TEST_F(DatingPlaceTest, EachGirlsTraitsReachTheTopOfTheirDraws) {
  // Popularity has no range of its own: it is set by place and girl without a draw. A girl with a
  // fixed trait lists fewer than three ranges, down to the single one of the cinema's right girl.
  struct TTopGirl {
    int Place;
    TGirl Girl;
    std::vector<int32_t> Ranges;  // of her draws, in their order
    uint8_t Standard, Beauty, Wits, Popularity;
  } const Girls[] = {
      {dpPub, grLeft, {2, 3, 6}, 1, 8, 8, 5},
      {dpPub, grMiddle, {5, 3, 8}, 6, 2, 8, 4},
      {dpPub, grRight, {2, 3, 3}, 1, 3, 9, 7},
      {dpNeighbours, grLeft, {2, 3, 6}, 1, 8, 8, 5},
      {dpNeighbours, grMiddle, {5, 3, 8}, 6, 2, 8, 4},
      {dpNeighbours, grRight, {2, 3, 3}, 1, 3, 9, 7},
      {dpBusStop, grLeft, {2, 3, 6}, 2, 7, 7, 5},
      {dpBusStop, grMiddle, {5, 3, 8}, 7, 2, 8, 4},
      {dpBusStop, grRight, {5, 4, 2}, 7, 8, 2, 6},
      {dpShop, grLeft, {2, 4, 5}, 2, 8, 6, 5},
      {dpShop, grMiddle, {6, 2, 3}, 9, 1, 3, 3},
      {dpShop, grRight, {8, 4, 4}, 8, 6, 5, 5},
      {dpPark, grLeft, {2, 5, 3}, 1, 9, 4, 8},
      {dpPark, grMiddle, {5, 2, 4}, 9, 1, 6, 4},
      {dpPark, grRight, {4, 2, 2}, 9, 1, 1, 3},
      {dpCinema, grLeft, {3, 4, 4}, 2, 8, 8, 8},
      {dpCinema, grMiddle, {4, 4}, 9, 0, 6, 4},
      {dpCinema, grRight, {3}, 9, 0, 1, 3},
      {dpParty, grLeft, {4, 6, 2}, 9, 9, 1, 6},
      {dpParty, grMiddle, {3, 4}, 9, 1, 8, 4},
      {dpParty, grRight, {4, 7, 7}, 9, 9, 9, 7},
      {dpExhibition, grLeft, {5, 7, 3}, 10, 10, 2, 7},
      {dpExhibition, grMiddle, {4, 5}, 10, 2, 9, 5},
      {dpExhibition, grRight, {5, 8, 8}, 10, 10, 10, 8},
  };
  for (const TTopGirl& Girl : Girls) {
    SCOPED_TRACE(testing::Message() << "place " << Girl.Place << ", girl " << int(Girl.Girl));
    // 99 lies above every expected value, so a trait left unset, or kept from the girl before,
    // cannot pass.
    State.PartnerLivingStandard = State.PartnerBeauty = State.PartnerIntelligence = State.PartnerPopularity = 99;
    std::vector<TDraw> Draws;
    // A draw from Range gives 0 to Range - 1, so this is its top. The pub's left girl draws her
    // wits from 6, which gives 5 and ends at 8.
    for (int32_t Range : Girl.Ranges) Draws.push_back({Range, Range - 1});
    SetNextDraws(Draws);
    DrawAcceptedGirlTraits(Girl.Place, Girl.Girl);
    EXPECT_EQ(State.PartnerLivingStandard, Girl.Standard);
    EXPECT_EQ(State.PartnerBeauty, Girl.Beauty);
    EXPECT_EQ(State.PartnerIntelligence, Girl.Wits);
    EXPECT_EQ(State.PartnerPopularity, Girl.Popularity);
  }
}

TEST_F(DatingPlaceTest, LeavingCostsFixedCrowns) {
  EXPECT_EQ(DatingPlaceTexts(dpBusStop).LeavingCost, 50);
  EXPECT_EQ(DatingPlaceTexts(dpPark).LeavingCost, 100);
  EXPECT_EQ(DatingPlaceTexts(dpParty).LeavingCost, 500);
  EXPECT_EQ(DatingPlaceTexts(dpExhibition).LeavingCost, 1000);
}

}  // namespace
