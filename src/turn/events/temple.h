#pragma once
// The temples' events: the level is 0 (only for a religion that has temples) or 1 for any
// working temple capacity n.
#include "turn/events/skeleton.h"

extern const TReactionPhase TemplePhase;
