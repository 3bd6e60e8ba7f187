#pragma once
// The eight meeting places of the girl search and the three girls met at each: whether the
// place is open, its texts and leaving cost, the girls' odds of saying yes and their traits.
#include <array>
#include <cstdint>

#include "state/kinds.h"

enum TGirl : uint8_t { grLeft, grMiddle, grRight };

struct TDatingPlaceTexts {
  const char* Arrival;
  std::array<const char*, 3> GirlHints;  // left, middle, right
  const char* Choosing;
  const char* Leaving;
  int32_t LeavingCost;  // fixed crowns
};

const TDatingPlaceTexts& DatingPlaceTexts(int Place);
// "Jít tam!" may be pressed: an invitation where one is needed, and for the party and the
// exhibition a high enough living standard.
bool DatingPlaceIsOpen(int Place, int LivingStandard);
// N of the acceptance draw Random(N) (she says yes on 0 or 1).
int AcceptanceRange(int Place, TGirl Girl, int LivingStandard);
// An accepted girl's traits drawn in the order standard, beauty, intelligence, and her starting
// popularity set.
void DrawAcceptedGirlTraits(int Place, TGirl Girl);
