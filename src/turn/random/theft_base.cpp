/*
 * Looks up the living standard as an index in a fixed table; a standard of 11 or more gets the
 * last entry, 25000.
 */
#include "turn/random/theft_base.h"

#include <array>

#include "state/economy/living_standard.h"

namespace {

constexpr std::array<int64_t, 11> TheftBaseByStandard = {5,    25,   50,   100,   250,  500,
                                                         1000, 2500, 5000, 10000, 25000};

}  // namespace

int64_t GetTheftBase() {
  const uint8_t Standard = GetLivingStandard();
  return Standard < TheftBaseByStandard.size() ? TheftBaseByStandard[Standard] : TheftBaseByStandard.back();
}
