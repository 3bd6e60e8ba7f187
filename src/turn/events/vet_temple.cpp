// The events of the vet stations and temples: slots of the turn.
#include "turn/frame/phases.h"

void RunVetEvents() {}  // the vet stations' events come with their own rules
void RunTempleEvents() {}  // the temples' events come with their own rules
