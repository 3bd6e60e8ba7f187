#pragma once
// What a building needs before anything is connected to it.
#include <cstdint>

// Electricity, water and staff units a whole building of the kind needs when nothing is
// connected: a large building ten times the electricity and water and five times the staff of a
// small one. Dormitories need no staff, power stations and waterworks no electricity or water.
struct TUtilityNeeds {
  uint8_t Electricity = 0, Water = 0, Staff = 0;
};
void SetUtilityNeeds(uint8_t Kind, TUtilityNeeds& Needs);
