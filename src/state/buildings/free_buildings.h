#pragma once
// Buildings that come without buying: the five starting buildings of a new game (map command 0)
// and the gift buildings of the events (map commands 29..76). ApplyMapCommand runs these on its
// working copy and then its common tail.
#include <cstdint>

#include "state/land/working_block.h"

// The phases of BuildFreeBuilding.
inline constexpr uint8_t fpCanGrant = 1;  // may a gift be granted (a stocked one needs a worker)
inline constexpr uint8_t fpCompletePlaced = 2;  // connect and stock the building just placed

// Command 0: while the starting buildings are placed (the side panel is switched off for it),
// the next of them goes on the clicked tile when the ground allows it.
void ApplyInitialConstruction(TWorkingBlock& Block);
// Commands 29..52 (empty) and 53..76 (stocked): the gift is built by the matching build command
// and its price given back; a refused tile keeps the gift armed for the next click.
void ApplyFreeBuildingCommand(TWorkingBlock& Block);

// Kind 0..23; Full asks for a building stocked with animals. Phase fpCanGrant answers whether the
// gift can be granted (hiring the worker a stocked animal building needs when a bed is free);
// phase fpCompletePlaced connects the last building of the list and fills it, and answers false.
bool BuildFreeBuilding(uint8_t Kind, bool Full, uint8_t Phase);
