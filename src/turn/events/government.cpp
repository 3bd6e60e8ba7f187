// The government's events: a slot of the turn.
#include "turn/frame/phases.h"

void RunGovernmentEvents() {}  // the government's events come with their own rules
