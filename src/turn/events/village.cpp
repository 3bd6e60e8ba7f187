// The village's events: a slot of the turn.
#include "turn/frame/phases.h"

void RunVillageEvents() {}  // the village's events come with their own rules
