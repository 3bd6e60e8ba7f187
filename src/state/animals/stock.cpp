#include "state/animals/stock.h"

#include <algorithm>
#include <span>

#include "platform/rtl.h"
#include "state/animals/herd.h"
#include "state/buildings/capacity.h"
#include "state/buildings/places.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"

namespace {

// The females of a kind by age (index = age); empty for a kind that is no animal.
std::span<int32_t> FemalesOf(uint8_t Kind) {
  return Kind < AnimalKindCount ? HerdOf(Kind).Females : std::span<int32_t>{};
}

}  // namespace

uint16_t AddFemaleAnimals(uint8_t Kind, uint16_t Count) {
  const int32_t Free = GetFreeCapacity(Kind);
  uint16_t Added = 0;
  const std::span<int32_t> Females = FemalesOf(Kind);
  if (!Females.empty()) {
    Added = static_cast<uint16_t>(std::clamp<int32_t>(Free, 0, Count));
    if (Added > 0) {
      Females[0] += Added;
      ReduceFreeCapacity(Kind, Added, -1);
      State.CompanyValue += static_cast<int64_t>(Added) * State.AnimalFemalePrice[Kind];
    }
  }
  WriteLog("Bylo požadováno " + IntToStr(Count) + " zvířat typu " + IntToStr(Kind) +
           ", potvrzeno " + IntToStr(Added));
  return Added;
}

uint16_t RemoveFemaleAnimals(uint8_t Kind, uint16_t Count) {
  const std::span<int32_t> Females = FemalesOf(Kind);
  uint16_t Removed = 0;
  if (std::any_of(Females.begin(), Females.end(), [](int32_t N) { return N > 0; })) {
    int32_t Rest = Count;
    for (auto Age = Females.rbegin(); Age != Females.rend() && Rest > 0; ++Age) {
      const int32_t Taken = std::min(Rest, *Age);
      *Age -= Taken;
      Rest -= Taken;
    }
    Removed = static_cast<uint16_t>(Count - Rest);
    State.CompanyValue -= static_cast<int64_t>(Removed) * State.AnimalFemalePrice[Kind];
    // The places go back, or they would stay taken for good and a later loss of the building
    // would kill animals that live elsewhere.
    GivePlacesBack(Kind, Removed);
  }
  WriteLog("Bylo požadováno zabití " + IntToStr(Count) + " zvířat typu " + IntToStr(Kind) +
           ", potrvzeno " + IntToStr(Removed));
  return Removed;
}
