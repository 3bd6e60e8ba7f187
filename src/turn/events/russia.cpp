// Russia's events: a slot of the turn.
#include "turn/frame/phases.h"

void RunRussiaEvents() {}  // Russia's events come with their own rules
