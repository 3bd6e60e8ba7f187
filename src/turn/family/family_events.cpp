// The family's events of the turn: slots of the turn.
#include "turn/frame/phases.h"

void ApplyBabaJagaPenalty() {}  // the witch's penalty comes with its own rules
void ProcessChildren() {}  // the children's birthdays, proposals and takeover come with their own rules
void RunFamilyCrises() {}  // the family's crises come with their own rules
void AdvancePregnancy() {}  // the pregnancy and the birth come with their own rules
