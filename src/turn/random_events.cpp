// The random events: a slot of the turn.
#include "turn/phases.h"

void RunRandomEvents() {}  // the random events come with their own rules
