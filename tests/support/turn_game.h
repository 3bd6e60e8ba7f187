#pragma once
// A running game fresh from the new-game set-up, in an empty program folder, with a fixed clock
// and seed, and a host that answers boxes from a queue. What shows the game is the deriving
// fixture's: a recording screen for the turn tests, the main window for the window's.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/hooked_host.h"
#include "support/fixed_clock.h"
#include "support/temp_program_dir.h"

// The player's input reaches the program during a turn inside its boxes and message pumps.
using TTurnHost = THookedHost;

class TurnGameTest : public testing::Test {
 protected:
  static constexpr uint32_t FixedSeed = 20261219;

  void SetUp() override;
  void TearDown() override;

  // Log texts written since the last call.
  std::vector<std::string> NewLogTexts();
  // The texts of the boxes shown since the last call.
  std::vector<std::string> NewBoxTexts();
  // Log texts of the last call that are money bookings ("Přičteno ..." / "Odečteno ...").
  static std::vector<std::string> Bookings(const std::vector<std::string>& Texts);

  TTempProgramDir ProgramDir;
  TFixedClock FixedClock;
  TTurnHost Host;

 private:
  size_t BoxesSeen_ = 0;
};
