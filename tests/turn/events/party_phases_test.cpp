// What the five reaction phases of the village and the parties share: the gate, the rows that
// end the game, the gift of the quarter and the family's death.
#include <ostream>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/screen_door.h"
#include "support/child_slots.h"
#include "support/next_draws.h"
#include "turn/events/party_phases.h"
#include "turn/frame/event_context.h"
#include "turn/frame/guard.h"
#include "turn/frame/phases.h"
#include "family_fixture.h"
#include "reaction_table_fixture.h"

namespace {

using PartyPhasesTest = ReactionTableTest;

TEST_F(PartyPhasesTest, APartyThatDoesNotExistMakesItsDrawAndNothingElse) {
  struct TCase {
    void (*Run)();
    int32_t R;  // a row that would do something at the level set
  } const Cases[] = {{RunGovernmentEvents, 20}, {RunRussiaEvents, 3}, {RunUsaEvents, 8}, {RunSanEvents, 6}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.R);
    State.PartyExists.Fill(0);
    State.PartyPopularity.Fill(0);
    State.GovTaxRate = 0;  // the government's tail would bring it back
    const TGameState Before = State;
    SetNextDraws({{30, Case.R}, {1000, 321}});
    Case.Run();
    EXPECT_EQ(Random(1000), 321);
    EXPECT_TRUE(NewLogTexts().empty());
    EXPECT_TRUE(NewBoxTexts().empty());
    EXPECT_EQ(State.Money, Before.Money);
    EXPECT_EQ(State.GovTaxRate, 0);
    EXPECT_EQ(State.PartnerStatus, Before.PartnerStatus);
    EXPECT_TRUE(GameIsRunning());
  }
  // The village is always there.
  SetNextDraws({{30, 29}});
  RunVillageEvents();
  EXPECT_EQ(NewLogTexts(), std::vector<std::string>{"Obec - obliba: 0 náhoda č.29"});
}

struct TFatalRow {
  const char* Name;
  const TReactionPhase* Phase;
  int Level;
  int32_t R;
  std::vector<TDraw> Draws;
  std::vector<int> Answers;
  std::string LastBox;  // the box before the game-over screen
};

void PrintTo(const TFatalRow& Row, std::ostream* Out) { *Out << Row.Name; }

class FatalRowTest : public ReactionTableTest, public testing::WithParamInterface<TFatalRow> {};

TEST_P(FatalRowTest, EndsTheTurnWithNoFooter) {
  const TFatalRow& Row = GetParam();
  bool Ran = false;
  Host.OnProcessMessages = [&] {
    if (Ran) return;
    Ran = true;
    for (int Answer : Row.Answers) Host.QueueAnswer(Answer);
    SetNextDraws(Row.Draws);
    RunReactionRow(*Row.Phase, Row.Level, Row.R);
  };
  RunTurn();
  ASSERT_TRUE(Ran);
  EXPECT_FALSE(GameIsRunning());
  // The row's last box, then at once the game-over screen.
  bool Shown = false;
  for (size_t At = 0; At + 1 < Host.Boxes.size(); ++At)
    Shown |= Host.Boxes[At].Text == Row.LastBox && Host.Boxes[At + 1].Caption == "GameOver";
  EXPECT_TRUE(Shown) << Row.LastBox;
  for (const std::string& Line : NewLogTexts()) {
    EXPECT_NE(Line, "KONEC ZÁPISU Z PŘECHODU ČTVRTLETÍ");
    EXPECT_FALSE(Line.starts_with("Stav peněz:")) << Line;
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryParty, FatalRowTest,
    testing::Values(
        TFatalRow{"VillageKillsTheFamily", &VillagePhase, 0, 0, {}, {}, "Leckdo tě zabil i s celou tvoji rodinou."},
        TFatalRow{"VillageTrap", &VillagePhase, 0, 7, {{2, 0}}, {IDYES},
                  "Nepřežil jsi. Pro lidi už pak nebyl problém zabít zbytek tvé rodiny."},
        TFatalRow{"GovernmentExpels", &GovernmentPhase, 0, 7, {}, {},
                  "Vláda tebe a tvoji rodinu vyhostila ze země. Prý jste špioni."},
        TFatalRow{"RussianAssassins", &RussiaPhase, 0, 3, {{2, 0}}, {},
                  "Bohužel si to nepřežil. Pak už pro ně nebyl problém odstranit celou tvoji rodinu. Oni už s tím mají "
                  "zkušenosti."},
        TFatalRow{"AmericanAssassins", &UsaPhase, 0, 8, {}, {}, "USA na tebe spáchaly úspěšný atentát!"},
        TFatalRow{"Snakes", &SanPhase, 0, 6, {{2, 0}}, {}, "Napadlo tě několik jedovatých hadů. Zemřel jsi na otravu."}),
    [](const testing::TestParamInfo<TFatalRow>& Info) { return std::string(Info.param.Name); });

TEST_F(PartyPhasesTest, TheKilledFamilyLeavesEveryFieldOfItsSlotsClear) {
  for (const TReactionPhase* Phase : {&UsaPhase, &SanPhase}) {
    const int R = 7;  // the same row in both tables
    PutFamily();
    RunRow(*Phase, 0, R);
    EXPECT_EQ(State.PartnerStatus, psSingle);
    EXPECT_EQ(State.ChildCount, 0);
    for (int Slot = 0; Slot < 5; ++Slot) ExpectChildSlotClear(Slot);
    // Only the named fields: the partner's other fields and a running pregnancy stay.
    EXPECT_EQ(State.PartnerPopularity, 6);
    EXPECT_EQ(State.Pregnancy, 2);
    // Only a fiancée: she goes, the empty slots stay empty; nobody at all: nothing is shown.
    PutFamily(0);
    State.PartnerStatus = psFiancee;
    EXPECT_EQ(RunRow(*Phase, 0, R).Boxes.size(), 1u);
    EXPECT_EQ(State.PartnerStatus, psSingle);
    EXPECT_TRUE(RunRow(*Phase, 0, R).Boxes.empty());
  }
}

}  // namespace
