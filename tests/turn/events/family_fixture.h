#pragma once
// A family for the rows that pick, frighten or kill its members: a wife and three children,
// every field of their slots set, so that a cleared field shows.
#include <cstdint>

#include "state/game_state.h"
#include "state/kinds.h"

// Slot 0 Eva, a married daughter of 16; slot 1 Petr, a son of 3; slot 2 Jana, a daughter of 15.
inline void PutFamily(uint8_t Children = 3) {
  State.PartnerStatus = psWife;
  State.PartnerPopularity = 6;
  State.PartnerFertility = 4;
  State.FatherInLawHelpLeft = 3;
  State.Pregnancy = 2;
  struct TChild {
    const char* Name;
    uint8_t Age, IsMale, Married, Popularity;
  } const Family[] = {{"Eva", 16, 0, 1, 4}, {"Petr", 3, 1, 0, 2}, {"Jana", 15, 0, 0, 7}};
  for (int Slot = 0; Slot < 3; ++Slot) {
    const TChild& Child = Family[Slot];
    State.ChildName[Slot] = Child.Name;
    State.ChildAge[Slot] = Child.Age;
    State.ChildIsMale[Slot] = Child.IsMale;
    State.ChildMarried[Slot] = Child.Married;
    State.ChildPopularity[Slot] = Child.Popularity;
    State.ChildBirthSeason[Slot] = ssSummer;
    State.ChildHelpLeft[Slot] = 2;
    State.ChildLivingStandard[Slot] = 5;
  }
  State.ChildCount = Children;
}
