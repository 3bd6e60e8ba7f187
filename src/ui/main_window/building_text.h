#pragma once
// The names and hover texts of buildings.
#include <string>

#include "state/buildings/building_record.h"

// The short name of kinds 0..23 (a small and a large kind share one); other kinds leave Name.
void GetShortBuildingName(uint8_t Kind, std::string& Name);

// "Kravín: Volné: 12; potřebuje ještě: Elektřina: 1 Voda:1 Dělník:0,2 Stabililita:80" for a
// building of kinds 0..23. A building that lacks staff but employs nobody is an internal error.
std::string FormatBuildingHint(const TBuilding& Building);
