/*
 * Brings popularity bytes into 0..10, either by clamping the byte as it stands or by adding a
 * change to its signed reading first.
 */
#include "state/family/popularity.h"

#include <algorithm>

#include "state/game_state.h"
#include "state/kinds.h"

uint8_t ClampedPopularity(uint8_t Value) {
  // Tested before the cap, or a wrapped 254 would read 10 instead of 0.
  if (Value > 240) return 0;
  return Value > 10 ? 10 : Value;
}

void ClampPopularities() {
  if (State.PartnerStatus != psSingle) State.PartnerPopularity = ClampedPopularity(State.PartnerPopularity);
  // The array's own bound also ends the loop, so a larger ChildCount cannot index past it.
  for (int Child = 0; Child < State.ChildCount && Child <= State.ChildPopularity.High; ++Child)
    State.ChildPopularity[Child] = ClampedPopularity(State.ChildPopularity[Child]);
  State.PartyPopularity[ptVillage] = ClampedPopularity(State.PartyPopularity[ptVillage]);
  for (int Party = ptGovernment; Party < PartyCount; ++Party)
    if (State.PartyExists[Party] == 1) State.PartyPopularity[Party] = ClampedPopularity(State.PartyPopularity[Party]);
}

int PopularityValue(uint8_t Value) { return Value > 240 ? Value - 256 : Value; }

// The sum is made in int, so 3 with -5 gives -2 and then 0 without wrapping.
uint8_t ChangedPopularity(uint8_t Value, int Delta) {
  return static_cast<uint8_t>(std::clamp(PopularityValue(Value) + Delta, 0, 10));
}

void ChangePopularity(uint8_t& Value, int Delta) { Value = ChangedPopularity(Value, Delta); }
