#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/frame/event_context.h"
#include "turn/frame/guard.h"
#include "support/log_reader.h"
#include "turn_fixture.h"

namespace {

using TurnSequenceTest = TurnTest;

TEST_F(TurnSequenceTest, ATurnClosesWithTheFigures) {
  RunTurn();
  // The figures as the whole turn leaves them (its random events included).
  const std::vector<std::string> Log = NewLogTexts();
  const std::vector<std::string> Footer = {"Stav peněz: " + IntToStr(State.Money) + " Kč",
                                           "Stav jídla: " + IntToStr(State.Food) + " ks",
                                           "Hodnota podniku: " + IntToStr(State.CompanyValue) + " Kč",
                                           "KONEC ZÁPISU Z PŘECHODU ČTVRTLETÍ"};
  EXPECT_LT(State.Money, 100000);  // wages and upkeep were paid before the footer
  const auto Start = std::find(Log.begin(), Log.end(), Footer[0]);
  ASSERT_NE(Start, Log.end());
  EXPECT_EQ(std::vector<std::string>(Start, Start + 4), Footer);
  EXPECT_EQ(Screen.Panels[2], IntToStr(State.Money));
  // The figures reach the screen, and a child waiting for its name keeps the game locked.
  EXPECT_EQ(Screen.Refreshes, 1);
  EXPECT_EQ(Screen.ChildNameLocks, 1);
}

TEST_F(TurnSequenceTest, NoTurnStartsWhileNoGameRuns) {
  struct TScreen {
    uint8_t Stage;
    bool BuildingList;
  };
  // Idle, logos, intro, menu and game over; and the game screen after a failed load.
  const TScreen Screens[] = {{0, true}, {1, true}, {2, true}, {3, true}, {4, true},
                             {5, true}, {6, true}, {5, false}, {7, false}};
  for (const TScreen& Screen : Screens) {
    SCOPED_TRACE(testing::Message() << "stage " << int(Screen.Stage) << ", list " << Screen.BuildingList);
    State.ScreenStage = Screen.Stage;
    if (Screen.BuildingList) State.Buildings.Create(); else State.Buildings.Release();
    const int64_t MoneyBefore = State.Money;
    RunTurn();
    RunTurn();
    EXPECT_EQ(State.Season, ssSpring);
    EXPECT_EQ(State.Money, MoneyBefore);
    EXPECT_TRUE(NewLogTexts().empty());
    EXPECT_TRUE(Host.Boxes.empty());
  }
}

TEST_F(TurnSequenceTest, EveryTurnStartsWithAFreshEventContextAndReleasesIt) {
  TurnEvents.EventRoll = 17;
  TurnEvents.EventName = "slepic";
  State.EmployeeCount[ekWorker] = 30;
  State.EmployeeWageDemand[ekWorker] = 5000;
  Host.QueueAnswer(IDYES);
  std::string NameSeen = "not seen";
  int64_t RollSeen = -1;
  // The first pump of the turn sees the context as the turn starts it; later ones see the mark.
  Host.OnProcessMessages = [&] {
    if (NameSeen == "not seen") {
      NameSeen = TurnEvents.EventName;
      RollSeen = TurnEvents.EventRoll;
    }
    TurnEvents.EventName = "krav";
  };
  RunTurn();
  EXPECT_EQ(NameSeen, "");
  EXPECT_EQ(RollSeen, 0);
  EXPECT_EQ(TurnEvents.EventName, "");
}

TEST_F(TurnSequenceTest, AnExceptionLeavesTheTurnWithItsEffectsAndTheNextTurnCanRun) {
  State.EmployeeCount[ekWorker] = 30;
  State.EmployeeWageDemand[ekWorker] = 5000;
  Host.OnBox = [](const TMessageBoxRecord&) {
    TurnEvents.EventName = "krav";
    throw std::runtime_error("disk gone");
  };
  EXPECT_THROW(RunTurn(), std::runtime_error);
  EXPECT_FALSE(TurnIsRunning());
  EXPECT_EQ(TurnEvents.EventName, "");
  // The phases before the failure keep their effects; the rest and the footer never ran.
  EXPECT_EQ(State.Season, ssSummer);
  EXPECT_EQ(State.Money, 100000 - 7500);
  EXPECT_EQ(CountOf(NewLogTexts(), "KONEC ZÁPISU Z PŘECHODU ČTVRTLETÍ"), 0u);

  Host.OnBox = nullptr;
  RunTurn();
  EXPECT_EQ(State.Season, ssAutumn);
}

}  // namespace
