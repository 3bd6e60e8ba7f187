#pragma once
// The eleven building kinds and the seven temples, drawn on a 32 x 32 design grid; the large
// sheet draws the same designs at double size inside a richer farmyard.
#include "paint_kit.h"

namespace art {

constexpr int kBuildingKinds = 11;
constexpr int kReligions = 7;
enum BuildingKind { kCowBarn, kGoatBarn, kPigBarn, kGooseHouse, kHenHouse, kRabbitHutch, kPowerStation,
                    kWaterworks, kVetStation, kDormitory, kWarehouse };

void drawBuilding(int kind, const Pixels& p);    // without its ground
void drawTemple(int religion, const Pixels& p);  // religion 1..7, without its ground
bool standsOnWater(int kind);

}  // namespace art
