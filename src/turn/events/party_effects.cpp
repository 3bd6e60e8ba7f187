/*
 * Carries out the effects that several parties' tables share, on the buildings, family and animals
 * in State. Values for a text go into TurnEvents before ShowRowBox, so each effect fills them
 * first.
 */
#include "turn/events/party_effects.h"

#include "platform/rtl.h"
#include "state/buildings/kind_names.h"
#include "state/family/children.h"
#include "state/land/map_command.h"
#include "state/screen_door.h"

void RepairAllBuildings(const TReactionRow& Row) {
  ShowRowBox(Row);
  for (TBuilding& Building : State.Buildings) Building.Stability = 100;
}

void KillFamily(const TReactionRow& Row) {
  ShowRowBox(Row);
  State.PartnerStatus = 0;
  // The loop still needs the old count, so ChildCount is zeroed only afterwards.
  for (int Slot = 0; Slot < State.ChildCount; ++Slot) ClearChildSlot(Slot);
  State.ChildCount = 0;
}

bool HasFamily() { return HasPartner() || HasChildren(); }

bool HasPartner() { return State.PartnerStatus > 0; }

bool HasChildren() { return State.ChildCount > 0; }

void ArmGiftBuilding(uint8_t Command) {
  State.MapCommand = Command;
  BeginFreeBuildingPlacement();
}

void GiveEmptyBuilding(const TReactionRow& Row, uint8_t Kind) {
  TurnEvents.EventKind = Kind;
  TurnEvents.EventName = GetBuildingKindName(Kind);
  ShowRowBox(Row);
  // The command encodes the building kind as an offset from mcFirstFreeEmpty.
  ArmGiftBuilding(mcFirstFreeEmpty + Kind);
}

void TakeAnimals(const TReactionRow& Row, uint16_t Count) {
  // The number really removed replaces the number asked for: with 12 taken of 50 the box can tell
  // of 12, and with 0 there is no box.
  TurnEvents.EventAmount = RemoveRandomAnimals(Count);
  if (TurnEvents.EventAmount > 0) ShowRowBox(Row);
}

void GiveAnimals(const TReactionRow& Row, uint16_t Count) {
  TurnEvents.EventAmount = AddRandomAnimals(Count);
  if (TurnEvents.EventAmount > 0) ShowRowBox(Row);
}

void KillPickedChild(const TReactionRow& Row, TChildSex Sex) {
  const int Child = Random(State.ChildCount);
  TurnEvents.EventRoll = Child;
  // The range test comes first, so that with no children the arrays are not read at slot 0.
  if (Child >= State.ChildCount || State.ChildMarried[Child] != 0) return;
  const bool IsMale = State.ChildIsMale[Child] != 0;
  if ((Sex == TChildSex::Son && !IsMale) || (Sex == TChildSex::Daughter && IsMale)) return;
  // The name is taken before RemoveChild, while the index still means the drawn child.
  TurnEvents.EventName = State.ChildName[Child];
  ShowRowBox(Row);
  RemoveChild(Child);
}
