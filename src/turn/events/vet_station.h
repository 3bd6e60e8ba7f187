#pragma once
// The vet stations' events: the level is the class of their working capacity n (0, 1..9, 10+).
#include "turn/events/skeleton.h"

extern const TReactionPhase VetStationPhase;
