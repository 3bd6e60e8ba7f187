#pragma once
// A state test whose rules reach a main window: Form1 points at the fixture's window, which
// shows the game screen as a started game leaves it.
#include <string>

#include "support/state_fixture.h"
#include "support/windows/game_controls_probe.h"
#include "ui/main_window/form1.h"

class WindowStateTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Form1 = &Window;
    Window.GroupBox1.Show();
    Window.TabControl1.Show();
    Window.StatusBar1.Show();
  }
  void TearDown() override {
    Form1 = nullptr;
    StateTest::TearDown();
  }

  std::string ControlsOn() { return GameControlsOn(Window); }

  TForm1 Window;
};
