#pragma once
// Disconnecting a building: what it takes of electricity, water and staff goes back.
#include "state/buildings/building_record.h"

// The building's full need goes back to the stations, up to what they can take; what does not
// fit was bought and is bought no more.
void DisconnectElectricity(TBuilding& Building);
void DisconnectWater(TBuilding& Building);
// The staff units go back to the free units of its category. Dormitories employ nobody and stay
// as they are; another kind that employs nobody raises the internal error and changes nothing.
void DisconnectStaff(TBuilding& Building);
