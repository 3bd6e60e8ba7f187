#pragma once
// A family to try the family rules on: the player's living standard, a partner and children
// made to measure, the boxes and bookings read back.
#include <initializer_list>
#include <string>
#include <vector>

#include "support/state_fixture.h"
#include "support/hooked_host.h"

class FamilyTest : public StateTest {
 protected:
  void SetUp() override;

  // Money set so that the player's living standard is Level (price index 100, no company, no debt).
  static void SetLivingStandard(int Level);
  static void GivePartner(uint8_t Status, int Popularity, int Wealth, int Wits);
  // Children in slots 0..Count-1, named "Dítě n", popularity 5, unmarried unless in Married.
  static void GiveChildren(int Count, std::initializer_list<int> Married = {});
  // The texts of the boxes shown since the last call.
  std::vector<std::string> NewBoxTexts();
  static int64_t Booked(uint8_t MoneyKind);

  // Answers the family's boxes in place of the state fixture's host.
  THookedHost Host;

 private:
  size_t BoxesSeen_ = 0;
};
