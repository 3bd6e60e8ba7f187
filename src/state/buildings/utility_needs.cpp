/*
 * Fills in the needs of the small building first and scales them up for a large kind, so a large
 * dormitory ends at 20, 20 and 0.
 */
#include "state/buildings/utility_needs.h"

#include "state/kinds.h"

void SetUtilityNeeds(uint8_t Kind, TUtilityNeeds& Needs) {
  const uint8_t Small = IsLargeKind(Kind) ? Kind - LargeKindOffset : Kind;
  Needs = {1, 1, 1};
  if (Small == bkPowerStation || Small == bkWaterworks) Needs = {0, 0, 1};
  if (Small == bkDormitory) Needs = {2, 2, 0};
  if (IsLargeKind(Kind)) {
    Needs.Electricity = static_cast<uint8_t>(Needs.Electricity * 10);
    Needs.Water = static_cast<uint8_t>(Needs.Water * 10);
    Needs.Staff = static_cast<uint8_t>(Needs.Staff * 5);
  }
}
