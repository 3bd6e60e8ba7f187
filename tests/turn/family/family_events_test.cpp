/*
 * Checks the witch's penalty, the family crises and the pregnancy, each by calling its phase
 * directly on a state set by hand. Money is checked through TotalByKind, where costs count as
 * negative amounts under their kind. Popularity is the value the phases share: the penalty may
 * wrap it below 0 and the crises bring it back before they ask their questions. Answers and draws
 * are queued in the order in which the phase asks for them.
 */
#include <gtest/gtest.h>

#include "family/family_phase_fixture.h"
#include "platform/host.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "support/next_draws.h"
#include "turn/frame/phases.h"

namespace {

TEST_F(FamilyPhaseTest, TheWitchCostsAThousandEvenWithoutChildren) {
  State.BabaJagaPresent = 1;
  State.DatingPlaceOpen[dpParty] = 1;
  State.DatingPlaceOpen[dpExhibition] = 1;
  State.DatingPlaceOpen[dpPark] = 1;
  // A doubled price index shows that this cost is not scaled: it stays at 1000 and does not become
  // 2000.
  State.PriceIndex = 200;
  ApplyBabaJagaPenalty();
  EXPECT_EQ(State.TotalByKind[mkOther], -1000);
  EXPECT_EQ(State.DatingPlaceOpen[dpParty], 0);
  EXPECT_EQ(State.DatingPlaceOpen[dpExhibition], 0);
  // Only the party and the exhibition close; the park was opened to show that the penalty leaves
  // it alone.
  EXPECT_EQ(State.DatingPlaceOpen[dpPark], 1);
}

TEST_F(FamilyPhaseTest, TheWitchTurnsTheUnmarriedChildrenAgainstThePlayer) {
  State.BabaJagaPresent = 1;
  GiveChild(0, 20, false);
  GiveChild(1, 3, true);
  // Marriage alone protects this child: she keeps her 5 although the witch is present.
  State.ChildMarried[0] = 1;
  State.ChildPopularity[1] = 0;
  ApplyBabaJagaPenalty();
  EXPECT_EQ(State.ChildPopularity[0], 5);
  EXPECT_EQ(State.ChildPopularity[1], 255);  // a plain decrement: the crises bring it back to 0
}

// The wife's decay wraps her 0 to 255, the clamp brings her back and the divorce question comes.
TEST_F(FamilyPhaseTest, AWifeAtZeroAsksForTheDivorce) {
  State.PartnerStatus = psWife;
  State.PartnerPopularity = 0;
  State.PartnerLivingStandard = 1;
  State.PartnerIntelligence = 4;
  // The second answer agrees to the divorce, which costs 10000 and leaves the player single. The
  // next test answers no there, with another draw, and the wife stays for 5000.
  Host.QueueAnswers({IDNO, IDYES});
  SetNextDraws({{3, 0}});
  RunFamilyCrises();
  EXPECT_EQ(State.PartnerStatus, psSingle);
  EXPECT_EQ(State.TotalByKind[mkFamily], -10000);
}

TEST_F(FamilyPhaseTest, AFurCoatKeepsTheWife) {
  State.PartnerStatus = psWife;
  State.PartnerPopularity = 0;
  Host.QueueAnswers({IDNO, IDNO});
  SetNextDraws({{3, 2}});
  RunFamilyCrises();
  EXPECT_EQ(State.PartnerStatus, psWife);
  // One above the 0 to which the clamp brings her, so she does not stay at the bottom after the
  // gift.
  EXPECT_EQ(State.PartnerPopularity, 1);
  EXPECT_EQ(State.TotalByKind[mkFamily], -5000);
}

// The first child leaves; the one that moves into its slot is looked at next quarter, and the
// empty slot behind them is never asked about.
TEST_F(FamilyPhaseTest, AChildAbandonedInTheCrisesIsNotAskedAboutAgain) {
  GiveChild(0, 9, true);
  GiveChild(1, 7, false);
  State.ChildPopularity[0] = 0;
  State.ChildPopularity[1] = 0;
  Host.QueueAnswers({IDNO, IDYES});
  SetNextDraws({{3, 1}, {5, 4}, {5, 1}});
  RunFamilyCrises();
  EXPECT_EQ(State.ChildCount, 1);
  // GiveChild names a child after its slot, so this name in slot 0 proves that the second child
  // moved down.
  EXPECT_EQ(State.ChildName[0], "Dítě 1");
  EXPECT_EQ(State.ChildPopularity[0], 0);
  EXPECT_EQ(State.TotalByKind[mkFamily], -1000);
  // Both answers belong to the first child. A third box with this caption would mean that the loop
  // went on to the moved child or to the empty slot.
  int ChildQuestions = 0;
  for (const auto& Box : Host.Boxes) ChildQuestions += Box.Caption == "Dítě" ? 1 : 0;
  EXPECT_EQ(ChildQuestions, 2);
}

TEST_F(FamilyPhaseTest, APregnancyRunsThreeQuarters) {
  State.Pregnancy = 1;
  // Two calls take the count from 1 to 3 without a message. The birth comes with the call that
  // finds 3 already there, as the next two tests show.
  AdvancePregnancy();
  AdvancePregnancy();
  EXPECT_EQ(State.Pregnancy, 3);
  EXPECT_TRUE(Host.Boxes.empty());
}

// A free slot (no name) may hold other fields, as a loaded position can leave it: the newborn
// starts from a clear one.
TEST_F(FamilyPhaseTest, ABirthFillsTheFirstFreeSlotFromClear) {
  State.PartnerStatus = psWife;
  State.Pregnancy = 3;
  State.PriceIndex = 120;
  GiveChild(0, 4, false);
  // Leftovers in a slot without a name. If the birth set only its own fields, the newborn would be
  // married, owe help and have a standard of 9.
  State.ChildMarried[1] = 1;
  State.ChildHelpLeft[1] = 2;
  State.ChildLivingStandard[1] = 9;
  // A draw of 0 out of 2 is a son, 1 a daughter.
  SetNextDraws({{2, 0}});
  AdvancePregnancy();
  EXPECT_EQ(State.Pregnancy, 0);
  EXPECT_EQ(State.ChildCount, 2);
  EXPECT_EQ(State.ChildIsMale[1], 1);
  EXPECT_EQ(State.ChildPopularity[1], 10);
  EXPECT_EQ(State.ChildBirthSeason[1], State.Season);
  EXPECT_EQ(State.ChildMarried[1], 0);
  EXPECT_EQ(State.ChildHelpLeft[1], 0);
  EXPECT_EQ(State.ChildLivingStandard[1], 0);
  // The name stays empty after the birth, although ChildCount already includes the child.
  EXPECT_TRUE(State.ChildName[1].empty());
  // The birth costs 5000 at index 100, so at 120 it is 5000 * 120 / 100 = 6000.
  EXPECT_EQ(State.TotalByKind[mkFamily], -6000);
  const std::vector<std::string> Boxes = NewBoxTexts();
  EXPECT_EQ(Boxes.front(), "Manželka uprostřed noci začne sténat. Ano, je to tady! Porod!");
  // With a wife the story has eight boxes; without a partner it has the four listed in the next
  // test.
  EXPECT_EQ(Boxes.size(), 8u);
}

TEST_F(FamilyPhaseTest, ABirthWithoutAPartnerStartsAtTheDots) {
  State.Pregnancy = 3;
  SetNextDraws({{2, 1}});
  AdvancePregnancy();
  EXPECT_EQ(NewBoxTexts(),
            (std::vector<std::string>{"...", "...h o l k a... No nic, zkus to znovu.",
                                      "Nespokojeně odjíždíš domů taxíkem. Tahle cesta tě stála 5000Kč.",
                                      "Teď už stačí napsat jenom jméno. Vyber nějaké vhodné. Je to přece tvoje dítě."}));
  EXPECT_EQ(State.ChildIsMale[0], 0);
  EXPECT_EQ(State.ChildCount, 1);
}

}  // namespace
