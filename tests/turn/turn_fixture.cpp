/*
 * Gives each turn test a running game with a recording host, a fixed clock and a fixed seed, and
 * hands out log lines and boxes as they are added.
 */
#include "turn_fixture.h"

#include "platform/files.h"
#include "platform/rtl.h"
#include "state/config.h"
#include "support/log_reader.h"
#include "turn/new_game_state.h"

void TurnTest::SetUp() {
  FixedClock.When = {2026, 12, 19, 9, 15, 0, 0};
  SetHost(&Host);
  SetProgramDir(ProgramDir.Path().string());
  Form1 = &Window;
  Config = TConfig{};
  SetUpNewGameState();
  WriteFirstWorkingMap();
  ShowGameScreen(Window);
  Window.Show();  // keys reach only a shown window
  // Set after the new game is built, so draws and log lines of the setup do not reach the test.
  RandSeed = FixedSeed;
  ClearLog();
}

void TurnTest::TearDown() {
  Form1 = nullptr;
  SetProgramDir("");
  SetHost(nullptr);
  Config = TConfig{};
}

std::vector<std::string> TurnTest::NewLogTexts() {
  std::vector<std::string> Texts = LogTexts();
  ClearLog();
  return Texts;
}

std::vector<std::string> TurnTest::NewBoxTexts() {
  std::vector<std::string> Texts;
  // The position outlasts the call; clearing Host.Boxes does not move it back.
  for (; BoxesSeen_ < Host.Boxes.size(); ++BoxesSeen_) Texts.push_back(Host.Boxes[BoxesSeen_].Text);
  return Texts;
}

std::vector<std::string> TurnTest::Bookings(const std::vector<std::string>& Texts) {
  std::vector<std::string> Found;
  for (const std::string& Text : Texts)
    if (Text.starts_with("Přičteno ") || Text.starts_with("Odečteno ")) Found.push_back(Text);
  return Found;
}
