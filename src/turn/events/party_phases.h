#pragma once
// The reaction phases of the village and of the parties that the story founds.
#include "turn/events/skeleton.h"

extern const TReactionPhase VillagePhase;
extern const TReactionPhase GovernmentPhase;
extern const TReactionPhase RussiaPhase;
extern const TReactionPhase UsaPhase;
extern const TReactionPhase SanPhase;

// After the government's table, whatever it did: a government that has cooled below 7 may bring
// the tax back and take the adviser post away, by the r its phase left.
void WithdrawGovernmentFavours();
