#include "state/family/divorce_court.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <ostream>

#include "family/family_fixture.h"
#include "platform/host.h"
#include "state/buildings/registry.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "support/printed_name.h"

namespace {

// A court with nothing to tip the scales: her standard equals the player's (4, a net worth of
// 1 000 000), the government at 5, no temples.
class DivorceCourtTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    SetLivingStandard(4);
    State.Money = 1000000;
    GivePartner(psSingle, 5, 4, 5);
    State.PartyPopularity[ptGovernment] = 5;
    State.Buildings.Create();
  }
  void AgreeToAll() {
    for (int N = 0; N < 5; ++N) Host.QueueAnswer(IDYES);
  }
};

struct TVerdictCase {
  int Score;
  int64_t Share;   // crowns she takes of the 1 000 000
  int ChildrenLeft;  // of five unmarried
};

void PrintTo(const TVerdictCase& Case, std::ostream* Out) {
  *Out << "score " << (Case.Score < 0 ? "minus " : "") << (Case.Score < 0 ? -Case.Score : Case.Score);
}

class VerdictTest : public DivorceCourtTest, public testing::WithParamInterface<TVerdictCase> {};

TEST_P(VerdictTest, TheScoreSetsHerShareAndTheChildrenGivenUp) {
  const TVerdictCase& Case = GetParam();
  GiveChildren(5);
  AgreeToAll();
  HoldDivorceCourt(Case.Score, TDivorceCase{});
  EXPECT_EQ(Booked(mkFamily), -Case.Share);
  EXPECT_EQ(State.ChildCount, Case.ChildrenLeft);
}

// Children given up: Trunc(5 / 1.3) = 3, 5 / 1.5 and 5 / 1.6 also 3, 5 / 2.0 and 5 / 2.5 give
// 2, 5 / 3.0 and 5 / 5.0 give 1. A score outside -6..6 has no verdict.
INSTANTIATE_TEST_SUITE_P(Scores, VerdictTest,
                         testing::Values(TVerdictCase{-6, 250000, 2}, TVerdictCase{-3, 250000, 2},
                                         TVerdictCase{-2, 166666, 2}, TVerdictCase{-1, 125000, 2},
                                         TVerdictCase{0, 100000, 3}, TVerdictCase{1, 83333, 3},
                                         TVerdictCase{2, 66666, 4}, TVerdictCase{3, 50000, 4},
                                         TVerdictCase{6, 50000, 4}, TVerdictCase{7, 0, 5}), TPrintedName());

struct TAdjustmentCase {
  const char* Name;
  int PartnerWealth;
  int Government;
  bool Temples, Fertile;
  int64_t Share;
};

void PrintTo(const TAdjustmentCase& Case, std::ostream* Out) { *Out << Case.Name; }

class CourtAdjustmentTest : public DivorceCourtTest, public testing::WithParamInterface<TAdjustmentCase> {};

// From a score of 0 (a tenth): each adjustment moves the verdict one row.
TEST_P(CourtAdjustmentTest, WealthFertilityTemplesAndTheGovernmentTipTheScales) {
  const TAdjustmentCase& Case = GetParam();
  State.PartnerLivingStandard = static_cast<uint8_t>(Case.PartnerWealth);
  State.PartyPopularity[ptGovernment] = static_cast<uint8_t>(Case.Government);
  if (Case.Temples) AddBuilding(bkTemple, 100, 0, 0, 0, 40, 1, 10);
  TDivorceCase Divorce;
  Divorce.PartnerWasFertile = Case.Fertile;
  HoldDivorceCourt(0, Divorce);
  EXPECT_EQ(Booked(mkFamily), -Case.Share);
}

INSTANTIATE_TEST_SUITE_P(
    Adjustments, CourtAdjustmentTest,
    testing::Values(TAdjustmentCase{"she_far_richer", 7, 5, false, false, 125000},
                    TAdjustmentCase{"she_two_richer", 6, 5, false, false, 100000},
                    TAdjustmentCase{"she_far_poorer", 1, 5, false, false, 83333},
                    TAdjustmentCase{"friendly_government", 4, 8, false, false, 83333},
                    TAdjustmentCase{"hostile_government", 4, 2, false, false, 125000},
                    TAdjustmentCase{"ten_temple_places", 4, 5, true, false, 83333},
                    TAdjustmentCase{"proven_fertile", 4, 5, false, true, 83333},
                    TAdjustmentCase{"all_for_the_player", 1, 8, true, true, 50000}),
    [](const testing::TestParamInfo<TAdjustmentCase>& Info) { return std::string(Info.param.Name); });

// Score 0, net worth 1 000 000, three unmarried children: a tenth, and one child of
// Trunc(3 / 2.0) = 1 given up; the player says no twice before he agrees.
TEST_F(DivorceCourtTest, TheQuestionsGoOnUntilThePlayerAgrees) {
  GiveChildren(3);
  Host.QueueAnswers({IDNO, IDNO, IDYES});
  HoldDivorceCourt(0, TDivorceCase{});
  EXPECT_EQ(Booked(mkFamily), -100000);
  EXPECT_EQ(State.ChildCount, 2);
  EXPECT_EQ(State.ChildName[1], "Dítě 1");
  const std::vector<std::string> Boxes = NewBoxTexts();
  EXPECT_EQ(Boxes[2], "Manželka si vezme v penězích desetinu společného majetku a peněz.");
  EXPECT_EQ(Boxes[3], "Můsíš opustit 1 děti. Teď se jedná o toto: Jméno: Dítě 0, věk: 5, pohlaví: žena, obliba: 5.");
}

// Score -5, two unmarried and one married child: Trunc(2 / 1.3) = 1; the married one is never asked.
TEST_F(DivorceCourtTest, AMarriedChildIsNeverAsked) {
  GiveChildren(3, {0});
  Host.QueueAnswers({IDNO, IDNO, IDYES});
  HoldDivorceCourt(-5, TDivorceCase{});
  EXPECT_EQ(State.ChildCount, 2);
  EXPECT_EQ(State.ChildName[0], "Dítě 0");
  EXPECT_EQ(State.ChildName[1], "Dítě 2");
  for (const std::string& Text : NewBoxTexts()) EXPECT_EQ(Text.find("Dítě 0,"), std::string::npos) << Text;
}

TEST_F(DivorceCourtTest, NoUnmarriedChildEndsTheQuestions) {
  GiveChildren(2, {0, 1});
  GiveUpChildren(2);
  EXPECT_EQ(State.ChildCount, 2);
  EXPECT_TRUE(Host.Boxes.empty());
}

// The child the player wanted to give away stays with her, and wanting it costs a row.
TEST_F(DivorceCourtTest, TheChildToBeAbandonedGoesToHer) {
  GiveChildren(2);
  TDivorceCase Divorce;
  Divorce.ChildIndex = 0;
  Divorce.WantsToAbandon = true;
  HoldDivorceCourt(0, Divorce);
  EXPECT_EQ(State.ChildCount, 1);
  EXPECT_EQ(State.ChildName[0], "Dítě 1");
  EXPECT_EQ(Booked(mkFamily), -125000);
}

// A net worth below 0 gives her a negative share, cut toward zero: the player is paid.
TEST_F(DivorceCourtTest, ANegativeNetWorthIsDividedTowardZero) {
  State.Money = -1000005;
  State.PartnerLivingStandard = 0;
  HoldDivorceCourt(0, TDivorceCase{});
  EXPECT_EQ(Booked(mkFamily), 100000);
}

}  // namespace
