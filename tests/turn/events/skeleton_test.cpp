#include <string>
#include <vector>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "support/next_draws.h"
#include "turn/events/row_effects.h"
#include "turn/events/skeleton.h"
#include "turn/frame/event_context.h"
#include "turn/frame/guard.h"
#include "turn_fixture.h"

namespace {

bool Never() { return false; }

// Levels 0..10 of a made-up party: only levels 5 and 10 have rows.
const TReactionTable TestTable = {
    {}, {}, {}, {}, {},
    {
        {0, 2, "Řádek pro {B}", "Test"},
        {3, 3, "Nikdy", "Test", BoxThenMoney<1000>, Never},
        {4, 4, "Konec hry", "Test", EndGame},
        {5, 5, 9, "Test", MoneyEvent<700>},
    },
    {}, {}, {}, {},
    {{0, 29, "Vždy", "Test"}},
};

int TestClass(int64_t Count) { return Count > 2 ? 10 : 5; }

bool MemberOnly() { return State.EfsMember != 0; }

const TReactionPhase RussiaPhase = PartyPhase("Rusko - obliba: ", ptRussia, TestTable);
const TReactionPhase VillagePhase = PartyPhase("Obec - obliba: ", ptVillage, TestTable);
const TReactionPhase EfsPhase = PartyPhase("EFS - obliba: ", ptEfs, TestTable, MemberOnly);
const TReactionPhase StationsPhase = StationPhase("Veterina - počet: ", bkHenHouse, TestClass, TestTable);

class ReactionSkeletonTest : public TurnTest {
 protected:
  // Runs the phase with r chosen; afterwards the generator is where one draw of 30 leaves it.
  void RunWithRoll(const TReactionPhase& Phase, int32_t Roll) {
    SetNextDraws({{30, Roll}, {1000, 321}});
    RunReactionPhase(Phase);
  }
  static void ExpectOneDrawMade() { EXPECT_EQ(Random(1000), 321); }
};

struct TPartyCase {
  const TReactionPhase* Phase;
  uint8_t Exists, Member, Popularity;
  int32_t Roll;
  std::vector<std::string> Log, Boxes;
};

TEST_F(ReactionSkeletonTest, DrawsEveryTurnAndRunsOnlyTheRowOfTheLevelThatHoldsR) {
  const TPartyCase Cases[] = {
      // No party: the draw is made, nothing is written or shown.
      {&RussiaPhase, 0, 0, 5, 0, {}, {}},
      {&RussiaPhase, 1, 0, 5, 1, {"Rusko - obliba: 5 náhoda č.1"}, {"Řádek pro 0"}},
      // The village has no existence flag: it is always there.
      {&VillagePhase, 0, 0, 10, 29, {"Obec - obliba: 10 náhoda č.29"}, {"Vždy"}},
      // A level above 10 selects nothing, nor does a level without rows, nor r outside the window.
      {&RussiaPhase, 1, 0, 11, 0, {"Rusko - obliba: 11 náhoda č.0"}, {}},
      {&RussiaPhase, 1, 0, 251, 0, {"Rusko - obliba: 251 náhoda č.0"}, {}},
      {&RussiaPhase, 1, 0, 4, 0, {"Rusko - obliba: 4 náhoda č.0"}, {}},
      {&RussiaPhase, 1, 0, 5, 6, {"Rusko - obliba: 5 náhoda č.6"}, {}},
      // A failing condition shows nothing and books nothing.
      {&RussiaPhase, 1, 0, 5, 3, {"Rusko - obliba: 5 náhoda č.3"}, {}},
      // A gate beyond existence: the log line still comes.
      {&EfsPhase, 1, 0, 10, 0, {"EFS - obliba: 10 náhoda č.0"}, {}},
      {&EfsPhase, 1, 1, 10, 0, {"EFS - obliba: 10 náhoda č.0"}, {"Vždy"}},
  };
  for (const TPartyCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << Case.Phase->LogWords << int(Case.Popularity) << ", r " << Case.Roll);
    State.PartyExists.Fill(Case.Exists);
    State.EfsMember = Case.Member;
    State.PartyPopularity.Fill(Case.Popularity);
    const int64_t Money = State.Money;
    RunWithRoll(*Case.Phase, Case.Roll);
    ExpectOneDrawMade();
    EXPECT_EQ(TurnEvents.EventRoll, Case.Roll);
    EXPECT_EQ(NewLogTexts(), Case.Log);
    EXPECT_EQ(NewBoxTexts(), Case.Boxes);
    EXPECT_EQ(State.Money, Money);
  }
}

TEST_F(ReactionSkeletonTest, AStationPhaseCountsBeforeItDrawsAndAlwaysLogs) {
  // The starting hen house has 30 free places: class 10, whose only row shows at every r.
  RunWithRoll(StationsPhase, 17);
  ExpectOneDrawMade();
  EXPECT_EQ(TurnEvents.EventCount, 30);
  EXPECT_EQ(NewLogTexts(), (std::vector<std::string>{"Zjištěna celkové volná kapacita u budov typu 4. Výsledek: 30",
                                                     "Veterina - počet: 30 náhoda č.17"}));
  EXPECT_EQ(NewBoxTexts(), std::vector<std::string>{"Vždy"});
  // The row runner takes n in place of the count: n = 2 is class 5, its row splices n.
  RunReactionRow(StationsPhase, 2, 0);
  EXPECT_EQ(NewBoxTexts(), std::vector<std::string>{"Řádek pro 2"});
}

TEST_F(ReactionSkeletonTest, ARowRunsItsEffectInOrderWithItsText) {
  State.PartyPopularity[ptRussia] = 5;
  RunReactionRow(RussiaPhase, 5, 5);
  EXPECT_EQ(NewBoxTexts(), std::vector<std::string>{"Anonymní dárce ti poslal 700Kč."});
  EXPECT_EQ(Bookings(NewLogTexts()), std::vector<std::string>{"Přičteno 700 Kč, druh číslo 7"});
}

TEST_F(ReactionSkeletonTest, AGameOverRowShowsItsBoxAndEndsTheGame) {
  State.PartyExists[ptRussia] = 1;
  State.PartyPopularity[ptRussia] = 5;
  RunWithRoll(RussiaPhase, 4);
  ASSERT_GE(Host.Boxes.size(), 2u);
  EXPECT_EQ(Host.Boxes[0].Text, "Konec hry");
  EXPECT_EQ(Host.Boxes[1].Caption, "GameOver");
  EXPECT_FALSE(GameIsRunning());
  ExpectOneDrawMade();
}

TEST_F(ReactionSkeletonTest, AGameOverRowInsideATurnEndsTheTurnWithNoFooter) {
  bool Ended = false;
  Host.OnProcessMessages = [&] {
    if (Ended) return;
    Ended = true;
    RunReactionRow(RussiaPhase, 5, 4);
  };
  RunTurn();
  ASSERT_TRUE(Ended);
  EXPECT_FALSE(GameIsRunning());
  for (const std::string& Line : NewLogTexts()) {
    EXPECT_NE(Line, "KONEC ZÁPISU Z PŘECHODU ČTVRTLETÍ");
    EXPECT_FALSE(Line.starts_with("Stav peněz:")) << Line;
  }
}

}  // namespace
