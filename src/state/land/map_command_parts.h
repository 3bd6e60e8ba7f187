#pragma once
// The command groups that ApplyMapCommand dispatches to; each works on the working copy.
#include <cstdint>
#include <string>

#include "platform/host.h"
#include "state/land/working_block.h"

// Commands 1..4.
void ApplyTerrainCommand(uint8_t Command, TWorkingBlock& Block);
// Commands 5..16 (small kind 0..11) and 17..28 (the large building of small kind 0..11).
void BuildSmallBuilding(uint8_t Kind, TWorkingBlock& Block);
void BuildLargeBuilding(uint8_t Kind, TWorkingBlock& Block);

// A refusal the player sees: a "Terén" box.
void RefuseTerrain(const std::string& Text, int Flags = MB_ICONERROR);
