#pragma once
// Buildings that come without buying: the five starting buildings of a new game (map command 0)
// and the gift buildings of the events (map commands 29..76). ApplyMapCommand runs these on its
// working copy and then its common tail.
#include "state/working_block.h"

void ApplyInitialConstruction(TWorkingBlock& Block);
void ApplyFreeBuildingCommand(TWorkingBlock& Block);
