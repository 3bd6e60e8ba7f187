/*
 * Builds the same new game before each test and hands out logs and boxes in portions, those since
 * the last call.
 */
#include "support/turn_game.h"

#include "platform/files.h"
#include "platform/rtl.h"
#include "state/config.h"
#include "support/log_reader.h"
#include "support/new_game_state.h"

void TurnGameTest::SetUp() {
  FixedClock.When = {2026, 12, 19, 9, 15, 0, 0};
  SetHost(&Host);
  SetProgramDir(ProgramDir.Path().string());
  Config = TConfig{};
  SetUpNewGameState();
  WriteFirstWorkingMap();
  // Seeded after the set-up, so the test's first draw does not depend on what was drawn before.
  RandSeed = FixedSeed;
  ClearLog();
}

void TurnGameTest::TearDown() {
  SetProgramDir("");
  SetHost(nullptr);
  Config = TConfig{};
}

std::vector<std::string> TurnGameTest::NewLogTexts() {
  std::vector<std::string> Texts = LogTexts();
  ClearLog();
  return Texts;
}

std::vector<std::string> TurnGameTest::NewBoxTexts() {
  std::vector<std::string> Texts;
  // Host.Boxes keeps growing; the index remembers how far earlier calls have read.
  for (; BoxesSeen_ < Host.Boxes.size(); ++BoxesSeen_) Texts.push_back(Host.Boxes[BoxesSeen_].Text);
  return Texts;
}

std::vector<std::string> TurnGameTest::Bookings(const std::vector<std::string>& Texts) {
  std::vector<std::string> Found;
  for (const std::string& Text : Texts)
    if (Text.starts_with("Přičteno ") || Text.starts_with("Odečteno ")) Found.push_back(Text);
  return Found;
}
