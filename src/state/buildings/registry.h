#pragma once
// The building registry: appending and removing records, and the spare supply pools that the
// player's house (record 0) keeps in its electricity and water bytes.
#include <cstdint>

#include "state/buildings/building_record.h"

void AddBuilding(uint8_t Kind, uint8_t Stability, uint8_t ElectricityNeeded, uint8_t WaterNeeded,
                 uint8_t StaffNeeded, uint8_t Tile, uint8_t Plot, uint16_t FreePlaces);
// The caller gives back what the building held before it removes it.
void DeleteBuilding(uint16_t Index);

uint8_t GetFreeElectricity();
// The pool changes only when it would not go below 0 (byte arithmetic otherwise).
void AddFreeElectricity(int16_t Delta);
uint8_t GetFreeWater();
void AddFreeWater(int16_t Delta);

// The price of a building of kind 0..23 in the price tables (small or large).
int32_t BuildingListPrice(uint8_t Kind);
