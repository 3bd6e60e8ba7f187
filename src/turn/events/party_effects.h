#pragma once
// The effects that several parties' tables share: repairs, the family's death, gift buildings,
// animals and food given or taken, a child picked at random.
#include <cstdint>

#include "state/game_state.h"
#include "turn/events/event_routines.h"
#include "turn/events/skeleton.h"
#include "turn/frame/event_context.h"

// The box, then every building of every plot, the house and the witch's cottage included, at
// stability 100.
void RepairAllBuildings(const TReactionRow& Row);

// The box, then no partner and no children. Every field of the freed child slots is cleared, so
// that a later birth finds them clean.
void KillFamily(const TReactionRow& Row);
bool HasFamily();
bool HasPartner();
bool HasChildren();

// The gift armed for the click after the turn. A later gift of the same quarter replaces it: one
// command, one prompt.
void ArmGiftBuilding(uint8_t Command);
// An empty gift building of Kind, named in the text before the box.
void GiveEmptyBuilding(const TReactionRow& Row, uint8_t Kind);
template <uint8_t Kind>
void EmptyGiftBuilding(const TReactionRow& Row) {
  GiveEmptyBuilding(Row, Kind);
}

// Up to Count females of a drawn kind taken or given; the box only when some were.
void TakeAnimals(const TReactionRow& Row, uint16_t Count);
void GiveAnimals(const TReactionRow& Row, uint16_t Count);
template <uint16_t Count>
void AnimalsTaken(const TReactionRow& Row) {
  TakeAnimals(Row, Count);
}
template <uint16_t Count>
void AnimalsGiven(const TReactionRow& Row) {
  GiveAnimals(Row, Count);
}

// The box, then Units more food, whatever the warehouses hold.
template <int32_t Units>
void BoxThenFood(const TReactionRow& Row) {
  ShowRowBox(Row);
  State.Food += Units;
}
// The same with the units spliced into the text.
template <int32_t Units>
void FoodGift(const TReactionRow& Row) {
  TurnEvents.EventAmount = Units;
  BoxThenFood<Units>(Row);
}

// Which children a pick may hit.
enum class TChildSex { Any, Son, Daughter };
// i := Random(ChildCount) into EventRoll; when child i is unmarried and of the sex, the box with
// its name and the child removed. Any other pick does nothing and is not repeated.
void KillPickedChild(const TReactionRow& Row, TChildSex Sex);
template <TChildSex Sex>
void PickedChildKilled(const TReactionRow& Row) {
  KillPickedChild(Row, Sex);
}
