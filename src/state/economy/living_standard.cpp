#include "state/economy/living_standard.h"

#include <array>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/log.h"

namespace {

// Upper bounds of levels 0..9, in crowns at PriceIndex 1; level 10 has none. The brackets
// follow one another, so the first bound that holds the worth gives the level; a worth below
// the lowest bracket (P x -5000000000) is taken as the lowest class, not the top one.
constexpr std::array<int64_t, 10> UpperBound = {100,    500,    2000,    5000,    10000,
                                                50000,  100000, 500000,  1000000, 5000000};

uint8_t LevelOf(int64_t Worth, int64_t Index) {
  for (size_t Level = 0; Level < UpperBound.size(); ++Level)
    if (Worth <= Index * UpperBound[Level]) return static_cast<uint8_t>(Level);
  return 10;
}

}  // namespace

uint8_t GetLivingStandard() {
  const int64_t Worth = State.CompanyValue + State.Money - State.Debt;
  const uint8_t Level = LevelOf(Worth, State.PriceIndex);
  WriteLog("Zjištována životní úroveň: " + IntToStr(Level));
  return Level;
}
