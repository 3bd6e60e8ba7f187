/*
 * Gives a state test its fixed moment and scripted host, and takes the host away again afterwards.
 */
#include "state_fixture.h"

void StateTest::SetUp() {
  FreshStateTest::SetUp();
  FixedClock.When = {2026, 12, 19, 10, 30, 15, 250};
  SetHost(&ScriptedHost);
}

void StateTest::TearDown() { SetHost(nullptr); }

std::vector<std::string> StateTest::NewLogTexts() {
  std::vector<std::string> Texts = LogTexts();
  ClearLog();
  return Texts;
}
