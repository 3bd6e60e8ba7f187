#pragma once
// A running game fresh from the new-game set-up, in an empty program folder, with the main
// window, a fixed clock and seed, and a host that answers boxes from a queue.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/hooked_host.h"
#include "support/fixed_clock.h"
#include "support/temp_program_dir.h"
#include "ui/main_window/form1.h"

// The player's input reaches the program during a turn inside its boxes and message pumps.
using TTurnHost = THookedHost;

class TurnTest : public testing::Test {
 protected:
  static constexpr uint32_t FixedSeed = 20261219;

  void SetUp() override;
  void TearDown() override;

  // Presses "Další čtvrtletí".
  void RunTurn() { Window.A1.Execute(); }
  // Log texts written since the last call.
  std::vector<std::string> NewLogTexts();
  // The texts of the boxes shown since the last call.
  std::vector<std::string> NewBoxTexts();
  // Log texts of the last call that are money bookings ("Přičteno ..." / "Odečteno ...").
  static std::vector<std::string> Bookings(const std::vector<std::string>& Texts);

  TTempProgramDir ProgramDir;
  TFixedClock FixedClock;
  TTurnHost Host;
  TForm1 Window;

 private:
  size_t BoxesSeen_ = 0;
};
