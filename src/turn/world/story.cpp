// The story timeline: a slot of the turn.
#include "turn/frame/phases.h"

void AdvanceStory() {}  // the story steps come with their own rules
