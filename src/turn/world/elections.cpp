// Elections, the popularity drift and the leaders' deaths: slots of the turn.
#include "turn/frame/phases.h"

void HoldElections() {}  // the spring elections come with their own rules
void DriftPopularity() {}  // the popularity drift comes with its own rules
void RollLeaderDeaths() {}  // the leaders' deaths come with their own rules
