#pragma once
// The Czech name of a building kind as the loss and event texts use it.
#include <cstdint>
#include <string>

// Kinds 0..23 but the dormitories (9, 21); every other kind has no name ("").
std::string GetBuildingKindName(uint8_t Kind);
