#pragma once
// The family's phases run one at a time, without a window: a fresh state at price index 100, a
// fixed clock, a host that answers from a queue, the log in a temporary program folder.
#include <string>
#include <vector>

#include "support/fixed_clock.h"
#include "support/fresh_state.h"
#include "support/hooked_host.h"
#include "support/temp_program_dir.h"

class FamilyPhaseTest : public FreshStateTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void SetLivingStandard(int Level);
  // Child in the slot: named, popularity 5, of Age, a son or a daughter.
  static void GiveChild(int Slot, int Age, bool Son);
  std::vector<std::string> NewBoxTexts();
  std::vector<std::string> NewLogTexts();

  TTempProgramDir ProgramDir;
  TFixedClock FixedClock;
  THookedHost Host;

 private:
  size_t BoxesSeen_ = 0;
};
