/*
 * Takes a child out of the parallel per-child arrays in State and keeps the used slots contiguous
 * from 0.
 */
#include "state/family/children.h"

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/log.h"

namespace {

// A new per-child array has to be added here and in ClearChildSlot, or a removal would mix two
// children's data.
void MoveChildSlot(int From, int To) {
  State.ChildAge[To] = State.ChildAge[From];
  State.ChildBirthSeason[To] = State.ChildBirthSeason[From];
  State.ChildPopularity[To] = State.ChildPopularity[From];
  State.ChildIsMale[To] = State.ChildIsMale[From];
  State.ChildMarried[To] = State.ChildMarried[From];
  State.ChildHelpLeft[To] = State.ChildHelpLeft[From];
  State.ChildLivingStandard[To] = State.ChildLivingStandard[From];
  State.ChildName[To] = State.ChildName[From];
}

}  // namespace

void ClearChildSlot(int Index) {
  State.ChildAge[Index] = 0;
  State.ChildBirthSeason[Index] = 0;
  State.ChildPopularity[Index] = 0;
  State.ChildIsMale[Index] = 0;
  State.ChildMarried[Index] = 0;
  State.ChildHelpLeft[Index] = 0;
  State.ChildLivingStandard[Index] = 0;
  State.ChildName[Index].clear();
}

void RemoveChild(int Index) {
  // Going upwards copies each slot before it is overwritten: with 4 children and Index 1, slot 2
  // goes to 1, then 3 to 2.
  for (int Slot = Index; Slot <= State.ChildCount - 2; ++Slot) MoveChildSlot(Slot + 1, Slot);
  ClearChildSlot(State.ChildCount - 1);
  State.ChildCount -= 1;
  WriteLog("Odstraněno dítě č. " + IntToStr(Index));
}
