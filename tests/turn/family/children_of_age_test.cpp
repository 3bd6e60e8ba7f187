/*
 * Drives ProcessChildren through the quarters in which a child comes of age, marries or takes over
 * from the player. Each test fills child slots with GiveChild, queues the player's answers in the
 * order the questions come, fixes the coming draws and then runs the phase once per prepared
 * state. The draw out of 100 decides what happens, and the phase leaves it in
 * TurnEvents.EventRoll. Results are read back from State and from the texts of the message boxes
 * and the log. SetNextDraws stands directly before the phase, so that no other draw uses up the
 * prepared values.
 */
#include <gtest/gtest.h>

#include <vector>
#include <ostream>

#include "family/family_phase_fixture.h"
#include "platform/host.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "support/next_draws.h"
#include "turn/frame/event_context.h"
#include "turn/frame/phases.h"
#include "support/printed_name.h"

namespace {

TEST_F(FamilyPhaseTest, ASonsEighteenthBirthdayIsCelebrated) {
  GiveChild(0, 17, true);
  // The child was born in the season now being played, so this quarter is the birthday and the age
  // goes from 17 to 18.
  State.ChildBirthSeason[0] = State.Season;
  SetNextDraws({{100, 0}});
  ProcessChildren();
  EXPECT_EQ(State.ChildAge[0], 18);
  EXPECT_EQ(NewBoxTexts(), std::vector<std::string>{"Výborně! Máš syna, který již může vést brumu. Dávej si na "
                                                    "něho dobrý pozor."});
  EXPECT_EQ(NewLogTexts().back(), "Dospělo dítě jménem Dítě 0");
  EXPECT_EQ(TurnEvents.EventRoll, 0);
}

// Roll is the draw out of 100 and Standard the player's living standard. The other three are
// expectations: the groom's standard, the price of the wedding and the text that describes his
// family.
struct TProposalCase {
  int Roll, Standard, Groom;
  int64_t Cost;
  const char* Family;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the same namespace
// as the case type.
void PrintTo(const TProposalCase& Case, std::ostream* Out) { *Out << "r " << Case.Roll << " standard " << Case.Standard; }

class ProposalTest : public FamilyPhaseTest, public testing::WithParamInterface<TProposalCase> {};

// r 17 takes one from the player's standard, r 19 nothing, r 58 adds four (at most 10).
TEST_P(ProposalTest, TheGroomsFamilySetsTheCostOfTheWedding) {
  const TProposalCase& Case = GetParam();
  SetLivingStandard(Case.Standard);
  // The wedding is checked as a difference, so the test does not depend on how much money a fresh
  // state holds.
  const int64_t Before = State.Money;
  GiveChild(0, 18, false);
  Host.QueueAnswer(IDYES);
  SetNextDraws({{100, Case.Roll}});
  ProcessChildren();
  // The daughter takes over the groom's standard, not the player's: with r 17 and a player at 5
  // she ends at 4.
  EXPECT_EQ(State.ChildLivingStandard[0], Case.Groom);
  EXPECT_EQ(State.ChildMarried[0], 1);
  EXPECT_EQ(State.ChildHelpLeft[0], 3);
  // GiveChild starts a child at popularity 5, and the accepted wedding adds 2.
  EXPECT_EQ(State.ChildPopularity[0], 7);
  EXPECT_EQ(State.Money, Before - Case.Cost);
  // Index 1 is the second box; the first one is not compared here.
  EXPECT_EQ(NewBoxTexts()[1], Case.Family);
}

// The price does not rise with the groom's standard: a groom at 5 costs 50000, one at 9 only 1000.
// For r 58 the sum 5 + 4 = 9 stands as it is, while 7 + 4 = 11 is cut to 10.
INSTANTIATE_TEST_SUITE_P(Rolls, ProposalTest,
                         testing::Values(TProposalCase{17, 5, 4, 20000, "Mladík je z horší střední vrstvy."},
                                         TProposalCase{19, 5, 5, 50000, "Mladík je z lepší střední vrstvy."},
                                         TProposalCase{58, 5, 9, 1000,
                                                       "Mladík je ... synem jednoho z nejvyšších představitelů EFS."},
                                         TProposalCase{58, 7, 10, 1000,
                                                       "Mladík je ... synem jednoho z nejvyšších představitelů EFS."},
                                         TProposalCase{16, 1, 0, 5000, "Mladík je z velice chudé rodiny."}), TPrintedName());

TEST_F(FamilyPhaseTest, NoProposalOrTakeoverOutsideTheirRolls) {
  for (const bool Son : {false, true})
    for (const int32_t Roll : {25, 99}) {
      SCOPED_TRACE(testing::Message() << (Son ? "son" : "daughter") << ", r " << Roll);
      // Filled again in each round, so every roll meets an unmarried child of 20 with popularity
      // 5.
      GiveChild(0, 20, Son);
      SetNextDraws({{100, Roll}});
      ProcessChildren();
      EXPECT_TRUE(NewBoxTexts().empty());
      // Shows that the phase did draw this roll and found nothing to do, rather than returning
      // before the draw.
      EXPECT_EQ(TurnEvents.EventRoll, Roll);
    }
}

// The witch's penalty can leave a daughter at 255, a value below 0: the wedding's +2 gives 1.
TEST_F(FamilyPhaseTest, AWeddingRaisesAWrappedPopularityFromBelowZero) {
  GiveChild(0, 18, false);
  State.ChildPopularity[0] = 255;
  Host.QueueAnswer(IDYES);
  SetNextDraws({{100, 20}});
  ProcessChildren();
  EXPECT_EQ(State.ChildPopularity[0], 1);
}

TEST_F(FamilyPhaseTest, ARefusedGroomLeavesTheDaughterUnmarriedAndHurt) {
  GiveChild(0, 18, false);
  State.ChildPopularity[0] = 2;
  Host.QueueAnswer(IDNO);
  SetNextDraws({{100, 22}});
  ProcessChildren();
  EXPECT_EQ(State.ChildMarried[0], 0);
  // The groom's standard is passed on only with a wedding, so after a refusal the daughter still
  // has 0.
  EXPECT_EQ(State.ChildLivingStandard[0], 0);
  EXPECT_EQ(State.ChildPopularity[0], 0);
}

// Married says whether the son already has a wife before he takes over. Mode is the PartnerStatus
// expected afterwards, which then describes the heir's partner and no longer the old player's.
struct TTakeoverCase {
  const char* Name;
  int Roll;
  bool Married;
  uint8_t Mode;
};

void PrintTo(const TTakeoverCase& Case, std::ostream* Out) { *Out << Case.Name; }

class TakeoverTest : public FamilyPhaseTest, public testing::WithParamInterface<TTakeoverCase> {};

// Three children: the son in slot 0 takes over, his brother and sister leave the household and
// help with debts, 3 each.
TEST_P(TakeoverTest, TheModeFollowsTheRollOrTheSonsMarriage) {
  const TTakeoverCase& Case = GetParam();
  GiveChild(0, 25, true);
  GiveChild(1, 10, true);
  GiveChild(2, 8, false);
  State.ChildMarried[0] = Case.Married ? 1 : 0;
  State.ChildLivingStandard[0] = 6;
  // The old player has a wife who is expecting, so the checks below can tell a partner who was
  // replaced from one who was merely left in place.
  State.PartnerStatus = psWife;
  State.PartnerPortraitCount = 4;
  State.Pregnancy = 2;
  Host.QueueAnswers({IDYES, IDNO});
  SetNextDraws({{100, Case.Roll}});
  ProcessChildren();
  EXPECT_EQ(State.PartnerStatus, Case.Mode);
  // Two siblings leave and bring 3 each: 3 + 3 = 6. The heir himself adds nothing.
  EXPECT_EQ(State.RelativesHelpLeft, 6);
  EXPECT_EQ(State.ChildCount, 0);
  EXPECT_EQ(State.Pregnancy, 0);
  EXPECT_EQ(State.PartnerFertility, 0);
  // All five slots are checked, not just the three that were filled, because a slot counts as free
  // when its name is empty.
  for (int Slot = 0; Slot < 5; ++Slot) EXPECT_TRUE(State.ChildName[Slot].empty());
  if (Case.Mode == psWife) {
    // A son who was married before brings the standard he had as a child, 6 here. A bride who
    // comes with the roll gets the player's standard.
    EXPECT_EQ(State.PartnerLivingStandard, Case.Married ? 6 : 5);  // r 63: the player's 5
  }
  if (Case.Mode != psSingle) {
    EXPECT_EQ(State.PartnerPopularity, 8);
  }
  // Both answers must have been used, so the takeover asks exactly two questions in every mode.
  EXPECT_EQ(Host.PendingAnswers(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Modes, TakeoverTest,
                         testing::Values(TTakeoverCase{"no_girl", 57, false, psSingle},
                                         TTakeoverCase{"a_girl_in_view", 60, false, psFiancee},
                                         TTakeoverCase{"a_bride", 63, false, psWife},
                                         TTakeoverCase{"married_whatever_the_roll", 57, true, psWife}),
                         [](const testing::TestParamInfo<TTakeoverCase>& Info) { return std::string(Info.param.Name); });

// Mode 1 draws portrait, beauty, standard and intelligence in this order.
TEST_F(FamilyPhaseTest, AnHeirsFiancéeIsDrawnInOrder) {
  struct TFiancee {
    std::vector<TDraw> Draws;  // after the takeover's r
    // Expected values. The portrait is the draw plus one (4 gives 5), beauty and intelligence are
    // the draws themselves, and the standard is the draw - 2 + the player's 5, so a draw of 0
    // gives 3.
    uint8_t Portrait, Beauty, Standard, Intelligence;
  } const Cases[] = {
      {{{6, 4}, {11, 7}, {5, 4}, {11, 2}}, 5, 7, 7, 2},  // standard 4 - 2 + 5
      {{{6, 5}, {11, 10}, {5, 0}, {11, 10}}, 6, 10, 3, 10},
  };
  for (const TFiancee& Case : Cases) {
    SCOPED_TRACE(int(Case.Portrait));
    // A takeover empties the child slots, so the second case needs its son put back.
    GiveChild(0, 19, true);
    // Must equal the range of the first draw in each case, since the portrait is drawn from this
    // many.
    State.PartnerPortraitCount = 6;
    Host.QueueAnswers({IDYES, IDNO});
    // The roll that brings the takeover is drawn before anything about the fiancée, so it has to
    // lead the list.
    std::vector<TDraw> Draws = {{100, 60}};
    Draws.insert(Draws.end(), Case.Draws.begin(), Case.Draws.end());
    SetNextDraws(Draws);
    ProcessChildren();
    EXPECT_EQ(State.PartnerPortrait, Case.Portrait);
    EXPECT_EQ(State.PartnerBeauty, Case.Beauty);
    EXPECT_EQ(State.PartnerLivingStandard, Case.Standard);
    EXPECT_EQ(State.PartnerIntelligence, Case.Intelligence);
    // This heir has no brothers or sisters, so nobody leaves the household to help with debts.
    EXPECT_EQ(State.RelativesHelpLeft, 0);
  }
}

// A son kept waiting marries at least: +1 without a bound, so a son above 10 stays above.
TEST_F(FamilyPhaseTest, ASonAllowedToMarryGainsOneWithoutABound) {
  GiveChild(0, 19, true);
  State.ChildPopularity[0] = 12;
  // The order matters: the first answer refuses the takeover, which costs popularity, and the
  // second allows the wedding.
  Host.QueueAnswers({IDNO, IDYES});
  SetNextDraws({{100, 65}});
  ProcessChildren();
  EXPECT_EQ(State.ChildMarried[0], 1);
  EXPECT_EQ(State.ChildHelpLeft[0], 3);
  EXPECT_EQ(State.ChildPopularity[0], 11);  // 12 - 2, bounded to 10, then + 1
  EXPECT_EQ(State.ChildLivingStandard[0], 7);
  EXPECT_EQ(State.Money, 2000000 - 5000);
}

}  // namespace
