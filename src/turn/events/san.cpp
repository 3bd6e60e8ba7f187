// SAN's events: a slot of the turn.
#include "turn/frame/phases.h"

void RunSanEvents() {}  // SAN's events come with their own rules
