#pragma once
// A fresh game state in an empty program folder, with a fixed clock, a scripted host that
// records every message box and a recording screen.
#include <string>
#include <vector>

#include "platform/scripted_host.h"
#include "support/fixed_clock.h"
#include "support/fresh_state.h"
#include "support/log_reader.h"
#include "support/recording_screen.h"
#include "support/temp_program_dir.h"

class StateTest : public FreshStateTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Log texts written since the last call (the log is emptied).
  std::vector<std::string> NewLogTexts();

  TTempProgramDir ProgramDir;
  TFixedClock FixedClock;
  TScriptedHost ScriptedHost;
  TInstalledRecordingScreen Screen;
};
