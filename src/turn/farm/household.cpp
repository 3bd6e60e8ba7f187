// Household upkeep and the dog: slots of the turn.
#include "turn/frame/phases.h"

void FeedHousehold() {}  // the household upkeep comes with its own rules
void KeepDog() {}  // the dog comes with its own rules
