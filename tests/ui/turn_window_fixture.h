#pragma once
// A running game on the main window, its turn run by the window's action "Další čtvrtletí".
#include "support/log_reader.h"
#include "support/turn_game.h"
#include "support/windows/game_screen.h"
#include "ui/main_window/form1.h"

class TurnWindowTest : public TurnGameTest {
 protected:
  void SetUp() override {
    TurnGameTest::SetUp();
    Form1 = &Window;
    ShowGameScreen(Window);
    Window.Show();  // keys reach only a shown window
    ClearLog();
  }
  void TearDown() override {
    Form1 = nullptr;
    TurnGameTest::TearDown();
  }

  void RunTurn() { Window.A1.Execute(); }

  TForm1 Window;
};
