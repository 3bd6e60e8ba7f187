/*
 * Shares out places among the working buildings of a kind, with FreePlaces in the records as the
 * account. Both changing functions walk the list through ForEachWorking, carry the unplaced
 * remainder in Rest from building to building and stop once it is used up. The caller gets that
 * remainder back and may have to settle it, as DisconnectSupply does by lowering the bought
 * supply.
 */
#include "state/buildings/capacity.h"

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"

namespace {

bool IsWorkingOfKind(const TBuilding& Building, uint8_t Kind) {
  // A building that still lacks anything is passed over, so its places are neither counted nor
  // changed.
  return (Building.Kind == Kind || Building.Kind == Kind + LargeKindOffset) && IsWorking(Building);
}

// Visits the working buildings of the kind in list order until Visit returns false.
template <typename TVisit>
void ForEachWorking(uint8_t Kind, TVisit Visit) {
  for (int32_t Index = 0; Index < State.Buildings.Count(); ++Index) {
    TBuilding& Building = State.Buildings[Index];
    if (IsWorkingOfKind(Building, Kind) && !Visit(Index, Building)) return;
  }
}

}  // namespace

int32_t GetMaxCapacity(uint8_t Kind) {
  WriteLog("Zjištěna maximální kapacita obydlí typu: " + IntToStr(Kind));
  return SmallCapacity(Kind);
}

int32_t BuildingPlaces(uint8_t Kind) { return GetMaxCapacity(Kind) * (IsLargeKind(Kind) ? LargeCapacityFactor : 1); }

int32_t GetFreeCapacity(uint8_t Kind) {
  int32_t Free = 0;
  ForEachWorking(Kind, [&](int32_t, TBuilding& Building) {
    Free += Building.FreePlaces;
    return true;
  });
  WriteLog("Zjištěna celkové volná kapacita u budov typu " + IntToStr(Kind) +
           ". Výsledek: " + IntToStr(Free));
  return Free;
}

uint16_t ReduceFreeCapacity(uint8_t Kind, uint16_t Count, int32_t ExceptIndex) {
  uint16_t Rest = Count;
  ForEachWorking(Kind, [&](int32_t Index, TBuilding& Building) {
    if (Index == ExceptIndex || Building.FreePlaces == 0) return true;
    // Taking 7 from buildings with 3 and 10 free leaves 0 and 6: the first lowers Rest to 4, the
    // second covers it and ends the walk.
    if (Building.FreePlaces >= Rest) {
      Building.FreePlaces -= Rest;
      Rest = 0;
      return false;
    }
    Rest -= Building.FreePlaces;
    Building.FreePlaces = 0;
    return true;
  });
  WriteLog("Snaha o snížení kapacity budov typu " + IntToStr(Kind) + " o " + IntToStr(Count) +
           ", ne však u budovy č. " + IntToStr(ExceptIndex) + ". Nepodařilo se ji snížit o " +
           IntToStr(Rest));
  return Rest;
}

uint16_t IncreaseFreeCapacity(uint8_t Kind, uint16_t Count, int32_t OnlyIndex) {
  uint16_t Rest = Count;
  const int32_t Max = GetMaxCapacity(Kind);
  ForEachWorking(Kind, [&](int32_t Index, TBuilding& Building) {
    if (OnlyIndex != -1 && OnlyIndex != Index) return true;
    // The limit is worked out per building, since one walk meets both sizes.
    const int32_t Full = IsSmallKind(Building.Kind) ? Max : LargeCapacityFactor * Max;
    // Past this test Room is above 0; a record at or over its limit is left as it is, not cut down
    // to Full.
    if (Building.FreePlaces >= Full) return true;
    const int32_t Room = Full - Building.FreePlaces;
    if (Room >= Rest) {
      Building.FreePlaces = static_cast<uint16_t>(Building.FreePlaces + Rest);
      Rest = 0;
      return false;
    }
    Rest = static_cast<uint16_t>(Rest - Room);
    Building.FreePlaces = static_cast<uint16_t>(Full);
    return true;
  });
  WriteLog("Snaha o zvýšení kapacity budov typu " + IntToStr(Kind) + " o " + IntToStr(Count) +
           ", především však u budovy č. " + IntToStr(OnlyIndex) + ". Nepodařilo se ji zvýšit o " +
           IntToStr(Rest));
  return Rest;
}
