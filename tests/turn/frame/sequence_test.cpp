#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/frame/event_context.h"
#include "turn/frame/guard.h"
#include "turn_fixture.h"

namespace {

using TurnSequenceTest = TurnTest;

size_t CountOf(const std::vector<std::string>& Lines, const std::string& Line) {
  size_t Count = 0;
  for (const std::string& Each : Lines) Count += Each == Line;
  return Count;
}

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
  EXPECT_EQ(Window.StatusBar1.Panels(2).Text(), IntToStr(State.Money));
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
    EXPECT_TRUE(Window.KeyDown(VK_F4));
    EXPECT_EQ(State.Season, ssSpring);
    EXPECT_EQ(State.Money, MoneyBefore);
    EXPECT_TRUE(NewLogTexts().empty());
    EXPECT_TRUE(Host.Boxes.empty());
  }
}

TEST_F(TurnSequenceTest, APressOfF4InsideARunningTurnIsIgnored) {
  // Workers who threaten to leave: a box, and the message pump before the draw.
  State.EmployeeCount[ekWorker] = 30;
  State.EmployeeWageDemand[ekWorker] = 5000;
  Host.QueueAnswer(IDYES);
  int NestedPresses = 0;
  const auto PressF4 = [&] {
    // A few presses; without the guard each would run a whole turn inside this one.
    if (++NestedPresses > 2) return;
    EXPECT_TRUE(TurnIsRunning());
    EXPECT_TRUE(Window.KeyDown(VK_F4));  // the key reaches the action
  };
  Host.OnBox = [&](const TMessageBoxRecord&) { PressF4(); };
  Host.OnProcessMessages = PressF4;
  RunTurn();

  EXPECT_GT(NestedPresses, 2);
  EXPECT_EQ(State.Season, ssSummer);
  EXPECT_EQ(CountOf(NewLogTexts(), "KONEC ZÁPISU Z PŘECHODU ČTVRTLETÍ"), 1u);
  EXPECT_FALSE(TurnIsRunning());

  // Once it is over the next press runs the next turn.
  Host.OnBox = nullptr;
  Host.OnProcessMessages = nullptr;
  EXPECT_TRUE(Window.KeyDown(VK_F4));
  EXPECT_EQ(State.Season, ssAutumn);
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

class ChildNamingTest : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    NameBox = Window.GroupBox(11);
    if (!NameBox) NameBox = Own(std::make_unique<TGroupBox>(&Window, "GroupBox11"));
    NameField = Window.FindComponentAs<TEdit>("Edit1");
    if (!NameField) NameField = Own(std::make_unique<TEdit>(&Window, "Edit1", NameBox));
    PartnerPicture = Window.FindComponentAs<TImage>("Imagem");
    if (!PartnerPicture) PartnerPicture = Own(std::make_unique<TImage>(&Window, "Imagem"));
    Window.PopupMenu1.SetAutoPopup(true);
    PartnerPicture->Show();
    for (int Action = 1; Action <= 8; ++Action) Window.A(Action)->SetEnabled(true);
  }
  template <class T>
  T* Own(std::unique_ptr<T> Control) {
    T* Raw = Control.get();
    Made.push_back(std::move(Control));
    return Raw;
  }
  std::vector<std::unique_ptr<TComponent>> Made;
  TGroupBox* NameBox = nullptr;
  TEdit* NameField = nullptr;
  TImage* PartnerPicture = nullptr;
};

TEST_F(ChildNamingTest, AVisibleNameBoxLocksTheGameUntilTheChildIsNamed) {
  NameBox->Show();
  RunTurn();
  EXPECT_FALSE(PartnerPicture->Visible());
  EXPECT_EQ(Window.ActiveControl(), NameField);
  EXPECT_FALSE(Window.PopupMenu1.AutoPopup());
  for (int Action : {1, 3, 4, 5, 6, 8}) EXPECT_FALSE(Window.A(Action)->Enabled()) << "A" << Action;
  EXPECT_TRUE(Window.A7.Enabled());
  EXPECT_FALSE(Window.A2.Enabled());  // the refresh: one plot

  // Locked, a press starts no turn.
  EXPECT_FALSE(Window.KeyDown(VK_F4));
  EXPECT_EQ(State.Season, ssSummer);
}

TEST_F(ChildNamingTest, WithoutTheNameBoxTheTurnLocksNothing) {
  NameBox->Hide();
  RunTurn();
  EXPECT_TRUE(Window.PopupMenu1.AutoPopup());
  for (int Action : {1, 3, 4, 5, 6, 7, 8}) EXPECT_TRUE(Window.A(Action)->Enabled()) << "A" << Action;
  EXPECT_FALSE(Window.A2.Enabled());
}

}  // namespace
