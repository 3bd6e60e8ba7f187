// The USA's events: a slot of the turn.
#include "turn/frame/phases.h"

void RunUsaEvents() {}  // the USA's events come with their own rules
