// The EFS's events and withdrawn favours: slots of the turn.
#include "turn/frame/phases.h"

void RunEfsEvents() {}  // the EFS's events come with their own rules
void WithdrawEfsFavours() {}  // the withdrawn EFS favours come with their own rules
