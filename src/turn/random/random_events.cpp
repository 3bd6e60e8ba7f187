// The random events: a slot of the turn.
#include "turn/frame/phases.h"

void RunRandomEvents() {}  // the random events come with their own rules
