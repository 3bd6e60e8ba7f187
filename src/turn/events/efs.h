#pragma once
// The EFS's events for its member, by the EFS's popularity; its withdrawn favours follow them.
#include "turn/events/skeleton.h"

extern const TReactionPhase EfsPhase;
