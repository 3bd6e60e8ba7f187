/*
 * Gives each family test a known state and a scripted host, with helpers that set wealth, place
 * children and hand out only the boxes and log entries not yet read.
 */
#include "family/family_phase_fixture.h"

#include "platform/files.h"
#include "platform/host.h"
#include "state/game_state.h"
#include "support/log_reader.h"
#include "support/worth.h"

void FamilyPhaseTest::SetUp() {
  FreshStateTest::SetUp();
  FixedClock.When = {2026, 12, 19, 10, 30, 15, 250};
  SetHost(&Host);
  SetProgramDir(ProgramDir.Path().string());
  State.PriceIndex = 100;
  State.Season = 2;
  SetLivingStandard(5);
}

void FamilyPhaseTest::TearDown() {
  SetProgramDir("");
  // The host is a member of the fixture and dies with it, so the global pointer must be cleared
  // first.
  SetHost(nullptr);
}

void FamilyPhaseTest::SetLivingStandard(int Level) {
  State.Money = WorthAtLivingStandard(Level);
  State.CompanyValue = 0;
  State.Debt = 0;
}

void FamilyPhaseTest::GiveChild(int Slot, int Age, bool Son) {
  State.ChildName[Slot] = "Dítě " + std::to_string(Slot);
  State.ChildPopularity[Slot] = 5;
  State.ChildAge[Slot] = static_cast<uint8_t>(Age);
  State.ChildIsMale[Slot] = Son ? 1 : 0;
  State.ChildBirthSeason[Slot] = 4;
  // Grows the count to cover the slot but never shrinks it, so children may be placed in any
  // order.
  if (State.ChildCount <= Slot) State.ChildCount = static_cast<uint8_t>(Slot + 1);
}

std::vector<std::string> FamilyPhaseTest::NewBoxTexts() {
  std::vector<std::string> Texts;
  for (; BoxesSeen_ < Host.Boxes.size(); ++BoxesSeen_) Texts.push_back(Host.Boxes[BoxesSeen_].Text);
  return Texts;
}

std::vector<std::string> FamilyPhaseTest::NewLogTexts() {
  std::vector<std::string> Texts = LogTexts();
  // Cleared so that the next call returns only later entries.
  ClearLog();
  return Texts;
}
