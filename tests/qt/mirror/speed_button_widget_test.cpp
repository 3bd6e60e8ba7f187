#include "qt/mirror/speed_button_widget.h"

#include <QApplication>
#include <QImage>
#include <QLabel>

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "qt_test_app.h"

namespace {

// A window with a speed button and a label beside it.
struct TButtonWindow {
  explicit TButtonWindow(bool Enabled) {
    Window.setGeometry(0, 0, 120, 30);
    Button->setGeometry(0, 0, 60, 30);
    Button->setFocusPolicy(Qt::NoFocus);  // as the mirror makes it: no focus to move away
    Button->setAutoRaise(true);
    Button->setText("Koupit");
    Button->setEnabled(Enabled);
    Label->setGeometry(60, 0, 60, 30);
    Label->setText("Jaro");
    Window.show();
    PaintPending();
  }
  QImage OnScreen() { return PaintedOnScreen(Window); }

  QWidget Window;
  TQtSpeedButtonWidget* Button = new TQtSpeedButtonWidget(&Window);
  QLabel* Label = new QLabel(&Window);
};

struct TSwitches {
  const char* Name;
  std::vector<bool> Enabled;  // set one after another before Qt paints
};

void PrintTo(const TSwitches& Switches, std::ostream* Out) { *Out << Switches.Name; }

class SpeedButtonSwitchTest : public testing::TestWithParam<TSwitches> {
 protected:
  void SetUp() override { EnsureQtApplication(); }
};

// Qt paints the label's change in one pass of the event loop (as a turn's end or a modal box's
// loop does); the button shows its last switch in that same pass, never a stale look.
TEST_P(SpeedButtonSwitchTest, ScreenShowsTheLastSwitchWithTheNextPaint) {
  TButtonWindow Switched(true);
  for (bool Enabled : GetParam().Enabled) Switched.Button->setEnabled(Enabled);
  Switched.Label->setText("Léto");
  QApplication::processEvents();
  ASSERT_EQ(Switched.Button->isEnabled(), GetParam().Enabled.back());  // the widget's state at once

  TButtonWindow Fresh(GetParam().Enabled.back());
  Fresh.Label->setText("Léto");
  PaintPending();
  EXPECT_EQ(Switched.OnScreen(), Fresh.OnScreen());
}

INSTANTIATE_TEST_SUITE_P(Sequences, SpeedButtonSwitchTest,
                         testing::Values(TSwitches{"off", {false}}, TSwitches{"off_and_on", {false, true}},
                                         TSwitches{"off_on_off", {false, true, false}}),
                         [](const testing::TestParamInfo<TSwitches>& Info) { return std::string(Info.param.Name); });

// Switched alone, with nothing else to paint, the button still comes round to its new look.
TEST(SpeedButtonSwitchAloneTest, ASwitchAloneIsPainted) {
  EnsureQtApplication();
  TButtonWindow Fresh(false);
  TButtonWindow Switched(true);
  ASSERT_NE(Switched.OnScreen(), Fresh.OnScreen());  // the two looks differ at all
  Switched.Button->setEnabled(false);
  EXPECT_TRUE(WaitUntil([&] { return Switched.OnScreen() == Fresh.OnScreen(); }, 2000));
}

}  // namespace
