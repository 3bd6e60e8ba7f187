#pragma once
// Female animals added or taken from outside the side panel (events, births, gift buildings),
// with their effect on the buildings' free places and on the farm's value.
#include <cstdint>

// Adds up to Count females of age 0 of the animal kind, as many as there are free places in its
// working buildings; returns how many were added (0 for a kind above 5).
uint16_t AddFemaleAnimals(uint8_t Kind, uint16_t Count);
// Removes up to Count females, the oldest first, and gives their places back to the kind's
// buildings; returns how many were removed. The callers give no places back themselves.
uint16_t RemoveFemaleAnimals(uint8_t Kind, uint16_t Count);
