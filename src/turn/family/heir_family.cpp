/*
 * Replaces the partner's data with drawn traits for the son's household, then empties the
 * children's slots and ends any pregnancy. A wife's standard comes from the son's own slot, so the
 * slots are cleared only after it is read. Callers must use ChildCount and the children's data
 * beforehand, as HandFarmOver does.
 */
#include "turn/family/heir_family.h"

#include <algorithm>

#include "platform/rtl.h"
#include "state/economy/living_standard.h"
#include "state/family/children.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/screen_door.h"

void SetUpHeirFamily(uint8_t Mode, int Son) {
  State.PartnerStatus = Mode;
  if (Mode != psSingle) {
    State.PartnerPortrait = static_cast<uint8_t>(Random(State.PartnerPortraitCount) + 1);
    ShowPartnerPortrait();
    State.PartnerBeauty = static_cast<uint8_t>(Random(11));
    int Standard = State.ChildLivingStandard[Son];
    // Random(5) - 2 gives -2..2, so at a living standard of 9 a fiancée may come out at 11, which
    // the clamp holds to 10.
    if (Mode == psFiancee) Standard = Random(5) - 2 + GetLivingStandard();
    State.ChildLivingStandard[Son] = static_cast<uint8_t>(std::clamp(Standard, 0, 10));
    State.PartnerLivingStandard = State.ChildLivingStandard[Son];
    State.PartnerIntelligence = static_cast<uint8_t>(Random(11));
    State.PartnerPopularity = 8;
  }
  for (int Slot = 0; Slot <= State.ChildName.High; ++Slot) ClearChildSlot(Slot);
  State.PartnerFertility = 0;
  State.Pregnancy = 0;
  State.ChildCount = 0;
}
