#include "state/family/child_wish.h"

#include <gtest/gtest.h>

#include "family/family_fixture.h"
#include "platform/host.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "support/reseeded_draws.h"
#include "support/next_draws.h"

namespace {

class ChildWishTest : public FamilyTest {
 protected:
  // The conception's own draw, made right after a reseed.
  void ConceptionDrawGives(int Result) { SetClockForReseededDraws(FixedClock, {{12, Result}}); }
};

TEST_F(ChildWishTest, AFiancéeWithAChildWantsNoOtherBeforeTheWedding) {
  GivePartner(psFiancee, 5, 0, 9);
  GiveChildren(1);
  TryForChild();
  EXPECT_EQ(NewBoxTexts(), std::vector<std::string>{"Snoubenka již nechce žádné další dítě před svatbou."});
  EXPECT_EQ(State.Pregnancy, 0);
}

TEST_F(ChildWishTest, ASimpleWellOffFiancéeLeaves) {
  GivePartner(psFiancee, 5, 3, 3);
  Host.QueueAnswer(IDYES);
  TryForChild();
  EXPECT_EQ(State.PartnerStatus, psSingle);
}

// Intelligence 5 and standard 2: she must be talked round, and the beauty sets the draw's range.
TEST_F(ChildWishTest, ATalkedRoundFiancéeMayStillRefuse) {
  GivePartner(psFiancee, 5, 2, 5);
  State.PartnerBeauty = 7;
  Host.QueueAnswers({IDYES, IDYES});
  SetNextDraws({{3, 1}});
  TryForChild();
  EXPECT_EQ(State.PartnerPopularity, 3);
  EXPECT_EQ(State.PartnerStatus, psFiancee);
  // The top of the draw: she gives in, and the conception fails.
  NewBoxTexts();
  Host.QueueAnswers({IDYES, IDYES});
  SetNextDraws({{3, 2}});
  ConceptionDrawGives(11);
  TryForChild();
  const std::vector<std::string> Boxes = NewBoxTexts();
  ASSERT_EQ(Boxes.size(), 4u);
  EXPECT_EQ(Boxes[2], "Snoubenka nakonec svolila, že se pokusíte o dítě.");
  EXPECT_EQ(State.PartnerPopularity, 2);
  EXPECT_EQ(State.Pregnancy, 0);
}

TEST_F(ChildWishTest, ACleverFiancéeAgreesAtOnceAndTheDrawDecides) {
  GivePartner(psFiancee, 5, 0, 9);
  Host.QueueAnswer(IDYES);
  ConceptionDrawGives(2);
  TryForChild();
  EXPECT_EQ(State.Pregnancy, 1);
  EXPECT_EQ(State.PartnerFertility, 1);
}

// From 3 up to the top of the conception's draw the try fails.
TEST_F(ChildWishTest, AWifeWithAChildAlwaysTries) {
  for (const int Draw : {3, 11}) {
    SCOPED_TRACE(Draw);
    GivePartner(psWife, 5, 9, 0);
    State.PartnerBeauty = 9;
    GiveChildren(1);
    ConceptionDrawGives(Draw);
    TryForChild();
    EXPECT_EQ(State.Pregnancy, 0);
    EXPECT_EQ(State.PartnerPopularity, 4);
  }
}

// A first child: a rich, simple, pretty wife refuses on Random(2) = 0 and tries on 1.
TEST_F(ChildWishTest, ARichWifeMayNotWantAChildYet) {
  GivePartner(psWife, 5, 9, 2);
  State.PartnerBeauty = 8;
  SetNextDraws({{2, 0}});
  TryForChild();
  EXPECT_EQ(State.PartnerPopularity, 4);
  EXPECT_EQ(State.Pregnancy, 0);
  SetNextDraws({{2, 1}});
  ConceptionDrawGives(1);
  TryForChild();
  EXPECT_EQ(State.PartnerPopularity, 4);
  EXPECT_EQ(State.Pregnancy, 1);
}

TEST_F(ChildWishTest, AnUnknownPartnerIsFoundInfertileOnZero) {
  GivePartner(psWife, 5, 0, 9);
  GiveChildren(1);
  ConceptionDrawGives(0);
  TryForChild();
  EXPECT_EQ(State.PartnerFertility, 2);
  EXPECT_EQ(State.Pregnancy, 0);
}

TEST_F(ChildWishTest, AProvenFertileWifeConceivesOnZero) {
  GivePartner(psWife, 5, 0, 9);
  State.PartnerFertility = 1;
  GiveChildren(1);
  ConceptionDrawGives(0);
  TryForChild();
  EXPECT_EQ(State.PartnerFertility, 1);
  EXPECT_EQ(State.Pregnancy, 1);
}

}  // namespace
