/*
 * Both functions walk a 64-bit count down to zero and add up the remainder reported for each
 * portion.
 */
#include "state/buildings/places.h"

#include <algorithm>

#include "state/buildings/capacity.h"

namespace {

constexpr int64_t MaxPlacesPerCall = 65535;

}  // namespace

int64_t TakePlaces(uint8_t Kind, int64_t Count) {
  int64_t Unplaced = 0;
  do {
    // A count of 70000 goes as 65535 and then 4465; a negative count becomes one portion of 0.
    const int64_t Portion = std::clamp<int64_t>(Count, 0, MaxPlacesPerCall);
    Unplaced += ReduceFreeCapacity(Kind, static_cast<uint16_t>(Portion), -1);
    Count -= Portion;
  } while (Count > 0);
  return Unplaced;
}

int64_t GivePlacesBack(uint8_t Kind, int64_t Count, int32_t OnlyIndex) {
  int64_t NoRoom = 0;
  do {
    const int64_t Portion = std::clamp<int64_t>(Count, 0, MaxPlacesPerCall);
    NoRoom += IncreaseFreeCapacity(Kind, static_cast<uint16_t>(Portion), OnlyIndex);
    Count -= Portion;
  } while (Count > 0);
  return NoRoom;
}
