// The action "Další čtvrtletí" on the main window: its key during a running turn, and the lock
// a child waiting for its name puts on the window's controls.
#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/frame/guard.h"
#include "support/log_reader.h"
#include "turn_window_fixture.h"

namespace {

using TurnActionTest = TurnWindowTest;

TEST_F(TurnActionTest, APressOfF4InsideARunningTurnIsIgnored) {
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

class ChildNamingTest : public TurnWindowTest {
 protected:
  void SetUp() override {
    TurnWindowTest::SetUp();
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
