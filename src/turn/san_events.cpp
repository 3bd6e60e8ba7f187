// SAN's events: a slot of the turn.
#include "turn/phases.h"

void RunSanEvents() {}  // SAN's events come with their own rules
