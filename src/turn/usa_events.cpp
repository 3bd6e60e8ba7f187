// The USA's events: a slot of the turn.
#include "turn/phases.h"

void RunUsaEvents() {}  // the USA's events come with their own rules
