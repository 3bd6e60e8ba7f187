#pragma once
// Places in the buildings of a kind (dormitory beds, animal places) taken and given back in the
// 16-bit portions the capacity routines accept, with one call even for none so that the capacity
// log reads the same.
#include <cstdint>

// Returns how many of Count found no place.
int64_t TakePlaces(uint8_t Kind, int64_t Count);
// Gives them to OnlyIndex alone unless it is -1; returns how many found no room.
int64_t GivePlacesBack(uint8_t Kind, int64_t Count, int32_t OnlyIndex = -1);
