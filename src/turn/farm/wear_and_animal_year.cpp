// Building wear and the animal year: slots of the turn.
#include "turn/frame/phases.h"

void WearBuildings() {}  // building wear comes with its own rules
void TurnYoungAnimalsIntoFood() {}  // young animals turned into food come with their own rules
void SettleAnimalYear() {}  // the animals' year comes with its own rules
void CloseYearAccounts() {}  // the year's accounts and inflation come with their own rules
