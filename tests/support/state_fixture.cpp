#include "support/state_fixture.h"

#include "platform/files.h"

void StateTest::SetUp() {
  FreshStateTest::SetUp();
  FixedClock.When = {2026, 12, 19, 10, 30, 15, 250};
  SetHost(&ScriptedHost);
  // Rules that make the program folder current again must land in the test's folder.
  SetProgramDir(ProgramDir.Path().string());
}

void StateTest::TearDown() {
  SetProgramDir("");
  SetHost(nullptr);
}

std::vector<std::string> StateTest::NewLogTexts() {
  std::vector<std::string> Texts = LogTexts();
  ClearLog();
  return Texts;
}
