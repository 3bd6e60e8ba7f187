/*
 * Runs the small and the large family expense directly with a given roll and checks the text, the
 * caption and the money. The roll picks a group of stories, and the partner and children in State
 * decide which person the story is about. If nobody fits, the group passes on to the next
 * candidate. A small expense takes 1000 and a large one 20000, and the setting for minor events
 * hides only the box of the small one.
 */
#include <string>
#include <vector>

#include "state/config.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/random/random_events.h"
#include "turn_fixture.h"

namespace {

class FamilyExpensesTest : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    // Without this the small expenses would take their money silently and there would be no box to
    // compare.
    Config.ShowMinorEvents = 1;
  }
  // Children of the given sexes and ages; married ones count as well.
  static void Family(uint8_t Partner, std::vector<std::pair<uint8_t, uint8_t>> Children) {
    State.PartnerStatus = Partner;
    State.ChildCount = static_cast<uint8_t>(Children.size());
    // Slots from ChildCount on keep what the previous case left there, so only the count tells who
    // belongs to the family.
    for (size_t Slot = 0; Slot < Children.size(); ++Slot) {
      State.ChildIsMale[Slot] = Children[Slot].first;
      State.ChildAge[Slot] = Children[Slot].second;
      // The first child is always married, so each case whose story is about slot 0 also shows
      // that marriage does not exclude a child.
      State.ChildMarried[Slot] = Slot == 0;
    }
  }
};

constexpr uint8_t Son = 1, Daughter = 0;

// Run is the function under test; the amount expected is derived from it, so the case holds none
// of its own.
struct TExpenseCase {
  void (*Run)(int32_t);
  int32_t Roll;
  uint8_t Partner;
  std::vector<std::pair<uint8_t, uint8_t>> Children;
  std::string Box;
};

TEST_F(FamilyExpensesTest, EachGroupFallsThroughToTheNextWhenItsPersonIsMissing) {
  // The age limit is strict: with r 24 a daughter of 12 is passed over and the wife is named. With
  // r 25 and no partner the son of 20 is not named either, and the money just disappears. With r
  // 30 the story needs no family member, although a whole family is there.
  const TExpenseCase Cases[] = {
      {RunSmallFamilyExpense, 21, psWife, {{Son, 13}}, "Syn ve škole vylomil dveře. Za škody jsi musel zaplatit 1000Kč."},
      // A son of 12 is no son over 12: the group passes to the daughter, then the wife.
      {RunSmallFamilyExpense, 20, psWife, {{Son, 12}, {Daughter, 14}}, "Tvoje dcera byla na diskotéce. Utratila tam 1000Kč."},
      {RunSmallFamilyExpense, 22, psFiancee, {{Son, 12}},
       "Tvoje snoubenka chtěla nové sexy prádelko. Stálo 1000Kč."},
      {RunSmallFamilyExpense, 24, psWife, {{Daughter, 12}},
       "Tvoje manželka spálila žehličkou tvoji novou košili. Nová stála 1000Kč."},
      {RunSmallFamilyExpense, 25, psSingle, {{Son, 20}},
       "Jednoho dne jsi doma nenašel 1000 Kč, které tam určitě měly být."},
      {RunSmallFamilyExpense, 30, psWife, {{Son, 20}, {Daughter, 20}},
       "Sousedova kráva podupala plot. Soused tvrdí, že to je tvoje část plotu. Tak jsi ji musel zaplatit. Oprava "
       "stála 1000 Kč."},
      {RunLargeFamilyExpense, 32, psSingle, {},
       "Kdosi k tobě přišel a tvrdil, že tvůj dědeček dlužil jeho dědečkovi 20000 Kč. Když do tebe tři hodiny "
       "hučel, raději jsi mu ty peníze dal."},
      {RunLargeFamilyExpense, 34, psSingle, {{Son, 13}}, "Tvůj syn potřebuje nový program do počítače. Stojí 20000Kč."},
      {RunLargeFamilyExpense, 40, psFiancee, {{Daughter, 16}},
       "Tvoje snoubenka se k tobě chce dočasně nastěhovat. Rekonstrukce pokoje stojí 20000Kč."},
  };
  for (const TExpenseCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "r " << Case.Roll);
    Family(Case.Partner, Case.Children);
    const int64_t Before = State.Money;
    Case.Run(Case.Roll);
    EXPECT_EQ(NewBoxTexts(), std::vector<std::string>{Case.Box});
    // Each case changes the money left by the one before, so only the difference is compared.
    EXPECT_EQ(State.Money - Before, Case.Run == RunSmallFamilyExpense ? -1000 : -20000);
  }
}

TEST_F(FamilyExpensesTest, EveryValueOfTheWindowCostsOnceAndOnlyTheSmallTextCanBeHidden) {
  Family(psWife, {{Son, 13}, {Daughter, 13}});
  // One roll is tried on each side of the window: 19 and 32 must cost nothing, while 20 and 31
  // still count.
  for (int32_t Roll = 19; Roll <= 32; ++Roll) {
    SCOPED_TRACE(testing::Message() << "r " << Roll);
    const int64_t Before = State.Money;
    RunSmallFamilyExpense(Roll);
    const bool Hit = Roll >= 20 && Roll <= 31;
    EXPECT_EQ(State.Money - Before, Hit ? -1000 : 0);
    EXPECT_EQ(NewBoxTexts().size(), Hit ? 1u : 0u);
  }
  Config.ShowMinorEvents = 0;
  // Drops the twelve bookings of the loop, so the list at the end holds just the two that follow.
  NewLogTexts();
  RunSmallFamilyExpense(20);
  // Hiding the box does not cancel the expense: its 1000 still appears among the bookings below.
  EXPECT_TRUE(NewBoxTexts().empty());
  RunLargeFamilyExpense(43);
  EXPECT_EQ(NewBoxTexts(), std::vector<std::string>{"Jednoho dne jsi doma nenašel 20000 Kč, které tam určitě měly být."});
  EXPECT_EQ(Host.Boxes.back().Caption, "-20000Kč");
  // 43 still costs and 44 no longer does, so the window of the large expense ends between them.
  RunLargeFamilyExpense(44);
  EXPECT_TRUE(NewBoxTexts().empty());
  EXPECT_EQ(Bookings(NewLogTexts()),
            (std::vector<std::string>{"Odečteno -1000 Kč, druh číslo 7", "Odečteno -20000 Kč, druh číslo 7"}));
}

}  // namespace
