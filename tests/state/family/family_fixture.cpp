/*
 * Builds the State the family tests start from and reads back what a rule did to it, from the
 * boxes the host recorded and the totals booked.
 */
#include "family/family_fixture.h"

#include "platform/host.h"
#include "state/game_state.h"
#include "support/worth.h"

void FamilyTest::SetUp() {
  StateTest::SetUp();
  // Has to follow the base's SetUp, whose host it replaces.
  SetHost(&Host);
  State.PriceIndex = 100;
  SetLivingStandard(3);
}

void FamilyTest::SetLivingStandard(int Level) {
  // Money alone carries the worth, so company value and debt must be 0.
  State.Money = WorthAtLivingStandard(Level);
  State.CompanyValue = 0;
  State.Debt = 0;
}

void FamilyTest::GivePartner(uint8_t Status, int Popularity, int Wealth, int Wits) {
  State.PartnerStatus = Status;
  State.PartnerPopularity = static_cast<uint8_t>(Popularity);
  State.PartnerLivingStandard = static_cast<uint8_t>(Wealth);
  State.PartnerIntelligence = static_cast<uint8_t>(Wits);
}

void FamilyTest::GiveChildren(int Count, std::initializer_list<int> Married) {
  State.ChildCount = static_cast<uint8_t>(Count);
  for (int Slot = 0; Slot < Count; ++Slot) {
    State.ChildName[Slot] = "Dítě " + std::to_string(Slot);
    State.ChildPopularity[Slot] = 5;
    State.ChildAge[Slot] = static_cast<uint8_t>(5 + Slot);
  }
  // Flags are only set here, so the children start unmarried only in a fresh State.
  for (int Slot : Married) State.ChildMarried[Slot] = 1;
}

std::vector<std::string> FamilyTest::NewBoxTexts() {
  std::vector<std::string> Texts;
  // BoxesSeen_ outlives the call, so the next one starts after these boxes.
  for (; BoxesSeen_ < Host.Boxes.size(); ++BoxesSeen_) Texts.push_back(Host.Boxes[BoxesSeen_].Text);
  return Texts;
}

int64_t FamilyTest::Booked(uint8_t MoneyKind) { return State.TotalByKind[MoneyKind]; }
