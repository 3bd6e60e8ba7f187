/*
 * Checks RunDivorce from the player's side: the talk about bribing the judge, the court's verdict
 * or an end without a court, and the money booked on the way. The main table scripts the player's
 * answers and the random draws for one path per row, then compares the bribes, booked under
 * mkOther, with the share found in the log. The other tests cover the wife's lawyers, the simple
 * wives who settle for a sum booked under mkFamily, and the fertility that the court takes into
 * account.
 */
#include "state/family/divorce.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <ostream>

#include "family/family_fixture.h"
#include "platform/host.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "support/reseeded_draws.h"

namespace {

// The verdict's share named in the log, or "" when the divorce ended without a court.
std::string VerdictShare(const std::vector<std::string>& Log) {
  // The share is what remains between the prefix and the ending: "Manželka si vzala osminu tvého
  // majetku" gives "osminu". The ending is cut by its length and not compared, so a change to the
  // wording of the log line has to be repeated here.
  const std::string Prefix = "Manželka si vzala ";
  for (const std::string& Line : Log)
    if (Line.starts_with(Prefix)) return Line.substr(Prefix.size(), Line.size() - Prefix.size() - std::string(" tvého majetku").size());
  return "";
}

// Bribes is the sum paid over the whole talk and not the last bid. In the auction rows it grows
// with each yes: 200000, 400000, 600000, 1000000 and 2000000 after five.
struct TBribeCase {
  const char* Name;
  int Wealth, Wits, Standard;  // hers, hers, the player's
  std::vector<int> Answers;
  std::vector<TDraw> Draws;  // each the first draw after a reseed
  int64_t Bribes;
  const char* Share;  // "" without a court
};

void PrintTo(const TBribeCase& Case, std::ostream* Out) { *Out << Case.Name; }

class BribeDialogueTest : public FamilyTest, public testing::WithParamInterface<TBribeCase> {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    // A popularity far from the middle would move the verdict by a row and blur the effect of the
    // answers.
    State.PartyPopularity[ptGovernment] = 5;  // the government neither helps nor harms
  }
};

// The court adds 1 when the player's standard is more than 2 above hers and takes 1 when more
// than 2 below: the cases name the share that results.
TEST_P(BribeDialogueTest, TheDrawsAndAnswersLeadToTheirCourtOrEnd) {
  const TBribeCase& Case = GetParam();
  GivePartner(psWife, 5, Case.Wealth, Case.Wits);
  SetLivingStandard(Case.Standard);
  for (int Answer : Case.Answers) Host.QueueAnswer(Answer);
  // Rows without draws leave the clock alone; their path is settled by the answers.
  if (!Case.Draws.empty()) SetClockForReseededDraws(FixedClock, Case.Draws);
  RunDivorce(0, false);
  EXPECT_EQ(Booked(mkOther), -Case.Bribes);
  EXPECT_EQ(VerdictShare(NewLogTexts()), Case.Share);
  // A leftover answer means the talk ended sooner than the row describes, even if the sums happen
  // to match.
  EXPECT_EQ(Host.PendingAnswers(), 0u);
  // This holds for the rows without a court as well: each path ends the marriage.
  EXPECT_EQ(State.PartnerStatus, psSingle);
}

constexpr int Y = IDYES, N = IDNO;

// The letters follow her wealth: 2, 4, 6 and 8 for A to D. In A_rich_fair the player's standard 7
// is more than 2 above her 2, which turns a tenth into "dvanáctinu"; in D_poor_refused her 8 is
// more than 2 above his 5, which turns a sixth into "čtvrtinu". The draw on whether a bribe is
// noticed has a range of 12 less her wits in these rows: 6 at wits 6, 7 at wits 5 and 1 at wits
// 11, where 0 is the only result.
INSTANTIATE_TEST_SUITE_P(
    Bands, BribeDialogueTest,
    testing::Values(
        TBribeCase{"A_rich_fair", 2, 6, 7, {N}, {}, 0, "dvanáctinu"},
        TBribeCase{"A_rich_refused", 2, 6, 7, {Y}, {{3, 1}}, 0, "osminu"},
        TBribeCase{"A_rich_caught", 2, 6, 7, {Y}, {{3, 0}, {6, 0}}, 100000, "desetinu"},
        TBribeCase{"A_rich_unseen", 2, 6, 7, {Y}, {{3, 2}, {6, 4}}, 100000, "dvacetinu"},
        TBribeCase{"A_very_rich_draws_of_four", 2, 6, 9, {Y}, {{4, 3}, {6, 5}}, 100000, "dvacetinu"},
        TBribeCase{"A_poor_fair", 2, 6, 3, {N}, {}, 0, "desetinu"},
        TBribeCase{"A_poor_refused", 2, 6, 3, {Y}, {{2, 1}}, 0, "šestinu"},
        TBribeCase{"A_poor_bribed", 2, 6, 3, {Y}, {{2, 0}}, 50000, "patnáctinu"},
        TBribeCase{"B_rich_fair", 4, 2, 7, {N}, {}, 0, "dvanáctinu"},
        TBribeCase{"B_poor_refused", 4, 2, 3, {Y}, {{4, 0}}, 0, "šestinu"},
        TBribeCase{"B_poor_bribed", 4, 2, 3, {Y}, {{4, 1}}, 50000, "patnáctinu"},
        TBribeCase{"B_poor_she_paid_more", 4, 2, 3, {Y}, {{4, 2}}, 50000, "osminu"},
        TBribeCase{"B_poor_you_paid_more", 4, 2, 3, {Y}, {{4, 3}}, 50000, "dvanáctinu"},
        TBribeCase{"B_poor_fair_plain", 4, 2, 3, {N}, {{3, 0}}, 0, "desetinu"},
        TBribeCase{"B_poor_fair_new_judge", 4, 2, 3, {N}, {{3, 1}}, 0, "dvanáctinu"},
        TBribeCase{"B_poor_fair_bad_judge", 4, 2, 3, {N}, {{3, 2}}, 0, "šestinu"},
        TBribeCase{"C_poor_you_paid_more", 6, 5, 5, {Y}, {{4, 3}}, 50000, "dvanáctinu"},
        TBribeCase{"C_rich_fair", 6, 5, 7, {N}, {}, 0, "desetinu"},
        TBribeCase{"C_rich_refused", 6, 5, 7, {Y}, {{6, 1}}, 0, "šestinu"},
        TBribeCase{"C_rich_both_tried", 6, 5, 7, {Y}, {{6, 2}}, 0, "desetinu"},
        TBribeCase{"C_rich_caught", 6, 11, 7, {Y}, {{6, 3}, {1, 0}}, 100000, "osminu"},
        TBribeCase{"C_rich_equal_gives_more", 6, 5, 7, {Y, Y}, {{6, 4}}, 200000, "patnáctinu"},
        TBribeCase{"C_rich_equal_stops", 6, 5, 7, {Y, N}, {{6, 4}}, 100000, "desetinu"},
        TBribeCase{"C_rich_draw_0_ends", 6, 5, 7, {Y}, {{6, 0}}, 0, ""},
        TBribeCase{"C_rich_draw_5_ends", 6, 5, 7, {Y}, {{6, 5}}, 0, ""},
        TBribeCase{"C_very_rich_draw_7_bribes", 6, 5, 9, {Y}, {{8, 7}, {7, 6}}, 100000, "dvacetinu"},
        TBribeCase{"D_rich_draw_0_ends", 8, 5, 7, {Y}, {{6, 0}}, 0, ""},
        TBribeCase{"D_rich_refused", 8, 5, 7, {Y}, {{6, 1}}, 0, "šestinu"},
        TBribeCase{"D_rich_both_tried", 8, 5, 7, {Y}, {{6, 2}}, 0, "desetinu"},
        TBribeCase{"D_rich_lawyers_unseen", 8, 5, 7, {Y}, {{6, 3}, {4, 2}}, 200000, "patnáctinu"},
        TBribeCase{"D_rich_auction_4_won", 8, 5, 7, {Y, Y}, {{6, 4}}, 400000, "patnáctinu"},
        TBribeCase{"D_rich_auction_4_drawn", 8, 5, 7, {Y, N}, {{6, 4}}, 200000, "desetinu"},
        TBribeCase{"D_rich_auction_5_outbid", 8, 5, 7, {Y, Y, N}, {{6, 5}}, 400000, "osminu"},
        TBribeCase{"D_rich_auction_5_won", 8, 5, 7, {Y, Y, Y}, {{6, 5}}, 600000, "dvanáctinu"},
        TBribeCase{"D_very_rich_auction_6_outbid", 8, 5, 9, {Y, Y, Y, N}, {{8, 6}}, 600000, "osminu"},
        TBribeCase{"D_very_rich_auction_6_won", 8, 5, 9, {Y, Y, Y, Y}, {{8, 6}}, 1000000, "patnáctinu"},
        TBribeCase{"D_very_rich_auction_7_outbid", 8, 5, 9, {Y, Y, Y, Y, N}, {{8, 7}}, 1000000, "osminu"},
        TBribeCase{"D_very_rich_auction_7_won", 8, 5, 9, {Y, Y, Y, Y, Y}, {{8, 7}}, 2000000, "patnáctinu"},
        TBribeCase{"D_rich_fair_plain", 8, 5, 7, {N}, {{10, 2}}, 0, "desetinu"},
        TBribeCase{"D_rich_fair_bad_judge", 8, 5, 7, {N}, {{10, 4}}, 0, "šestinu"},
        TBribeCase{"D_rich_fair_new_judge", 8, 5, 7, {N}, {{10, 7}}, 0, "dvanáctinu"},
        TBribeCase{"D_rich_fair_campaign", 8, 5, 7, {N}, {{10, 9}}, 1000000, ""},
        TBribeCase{"D_poor_refused", 8, 5, 5, {Y}, {{4, 0}}, 0, "čtvrtinu"},
        TBribeCase{"D_poor_bribed", 8, 5, 5, {Y}, {{4, 1}}, 50000, "dvanáctinu"},
        TBribeCase{"D_poor_she_paid_more", 8, 5, 5, {Y}, {{4, 2}}, 50000, "šestinu"},
        TBribeCase{"D_poor_outbid", 8, 5, 5, {Y}, {{4, 3}}, 50000, "čtvrtinu"},
        TBribeCase{"D_poor_fair_campaign", 8, 5, 5, {N}, {{10, 9}}, 0, ""},
        TBribeCase{"D_poor_fair_plain", 8, 5, 5, {N}, {{10, 0}}, 0, "osminu"}),
    [](const testing::TestParamInfo<TBribeCase>& Info) { return std::string(Info.param.Name); });

// With the clock standing still both draws would come from one seed; the lawyers look later, and
// find the bribe out on 0 only, up to the top of their draw.
TEST_F(BribeDialogueTest, TheWifesLawyersMayFindTheBribeOut) {
  // 0 and 3 are the two ends of a draw from 4: the first uncovers the bribe, the last does not.
  for (const auto& [Lawyers, Share] : {std::pair{0, "osminu"}, std::pair{3, "patnáctinu"}}) {
    SCOPED_TRACE(Lawyers);
    // The round before ended in a divorce, so the wife has to be given again.
    GivePartner(psWife, 5, 8, 5);
    SetLivingStandard(7);
    Host.QueueAnswer(IDYES);
    SetClockForReseededDraws(FixedClock, {{6, 3}});
    // The hook runs when the box about the successful bribe appears, which falls between the two
    // draws. There it sets the clock anew, so that the next reseed gives the lawyers' result. The
    // judge's draw was already made under the first setting.
    Host.OnBox = [this, Lawyers](const TMessageBoxRecord& Box) {
      if (Box.Text.starts_with("Výborně! Soudce šel krásně podplatit."))
        SetClockForReseededDraws(FixedClock, {{4, Lawyers}});
    };
    // State is not reset between the rounds and the bookings add up, so only the difference
    // belongs to this round.
    const int64_t Before = Booked(mkOther);
    RunDivorce(0, false);
    EXPECT_EQ(Booked(mkOther) - Before, -200000);
    EXPECT_EQ(VerdictShare(NewLogTexts()), Share);
    // Dropped so that it cannot change the clock while the next round is being set up.
    Host.OnBox = nullptr;
  }
}

// With true, the child at the given index goes to the wife: slot 1 is removed and "Dítě 0" stays.
// No court is held, so the log names no share, and the help left from the father-in-law drops from
// 3 to 0.
TEST_F(FamilyTest, APoorSimpleWifeTakesASumAndTheChildTheFatherWantedToGiveAway) {
  GivePartner(psWife, 5, 1, 4);
  State.FatherInLawHelpLeft = 3;
  GiveChildren(2);
  RunDivorce(1, true);
  EXPECT_EQ(Booked(mkFamily), -10000);
  EXPECT_EQ(State.ChildCount, 1);
  EXPECT_EQ(State.ChildName[0], "Dítě 0");
  EXPECT_EQ(VerdictShare(NewLogTexts()), "");
  EXPECT_EQ(State.FatherInLawHelpLeft, 0);
  EXPECT_EQ(NewBoxTexts().back(),
            "Takže chce po tobě pouze 10000Kč a to dítě, které si chtěl opustit. S radostí ji vyhovuješ!");
}

TEST_F(FamilyTest, AWifeWithoutWitsTakesTwentyThousandAndNoChild) {
  GivePartner(psWife, 5, 3, 1);
  GiveChildren(1);
  // Only one child exists, so index 4 names none; with false no child is given up and the count
  // stays 1.
  RunDivorce(4, false);
  EXPECT_EQ(Booked(mkFamily), -20000);
  EXPECT_EQ(State.ChildCount, 1);
}

// The court counts the fertility she had, though the divorce has already forgotten it.
TEST_F(FamilyTest, TheCourtReadsTheFertilityFromBeforeTheDivorce) {
  GivePartner(psWife, 5, 2, 6);
  // A proven fertility moves the verdict one row in the player's favour, from "desetinu" to
  // "dvanáctinu". The last check finds the field back at 0, so the court must work from a value
  // taken before it was cleared.
  State.PartnerFertility = 1;
  State.PartyPopularity[ptGovernment] = 5;
  Host.QueueAnswer(IDNO);
  RunDivorce(0, false);
  EXPECT_EQ(VerdictShare(NewLogTexts()), "dvanáctinu");
  EXPECT_EQ(State.PartnerFertility, 0);
}

}  // namespace
