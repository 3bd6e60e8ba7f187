#pragma once
// Connecting a building to electricity, water and staff, as the map popup's connect items and
// the gifts do.
#include "state/buildings/building_record.h"

// What the working power stations (or waterworks) cannot give is bought from outside.
void ConnectElectricity(TBuilding& Building);
void ConnectWater(TBuilding& Building);
// The staff comes from the free work units of the building's staff category; a kind that
// employs nobody raises the internal error and changes nothing.
void ConnectStaff(TBuilding& Building);
// A placed gift takes staff only where its category has the free units it needs: the turn that
// granted it may have used them up since, and staff never goes below none.
bool GiftStaffCanBeConnected(const TBuilding& Building);
