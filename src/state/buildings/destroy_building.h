#pragma once
// A building lost by neglect or in an air raid: the player is told, its animals, consumers and
// staff are dealt with, its ground becomes rubble and it is demolished as the map popup does it.
// Dormitories and the house are never lost: they are repaired at a price.
#include <cstdint>

inline constexpr uint8_t LossByNeglect = 0, LossByAirRaid = 1;

// Index names a record of Buildings. The witch's cottage is only ever lost in an air raid.
void DestroyBuilding(uint16_t Index, uint8_t Cause);
