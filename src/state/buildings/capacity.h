#pragma once
// Places of the buildings of a kind over all plots, taken and given back strictly in list order
// (the oldest building first). Only working buildings count; Kind is a small kind 0..11 and
// stands for both sizes.
#include <cstdint>

// Places of one building of the kind (a large building holds ten times this).
int32_t GetMaxCapacity(uint8_t Kind);
// Places of one building of exactly this kind, small or large.
int32_t BuildingPlaces(uint8_t Kind);
int32_t GetFreeCapacity(uint8_t Kind);
// Occupies up to Count places, skipping ExceptIndex (-1: none); returns how many found no place.
uint16_t ReduceFreeCapacity(uint8_t Kind, uint16_t Count, int32_t ExceptIndex);
// Gives up to Count places back, only to OnlyIndex unless it is -1; returns how many found no room.
uint16_t IncreaseFreeCapacity(uint8_t Kind, uint16_t Count, int32_t OnlyIndex);
