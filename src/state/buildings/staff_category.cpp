/*
 * Maps a building kind to the employee category it needs, and holds the error for a kind that has
 * none.
 */
#include "state/buildings/staff_category.h"

#include "state/internal_error.h"
#include "state/kinds.h"

uint8_t GetStaffCategory(uint8_t Kind) {
  // Without this, the modulo below would fold a higher kind into an ordinary one.
  if (Kind > bkLargeTemple) return 0;
  switch (Kind % LargeKindOffset) {
    case bkPowerStation: return ekPowerStaff + 1;
    case bkWaterworks: return ekWaterStaff + 1;
    case bkVetStation: return ekVet + 1;
    case bkDormitory: return 0;
    default: return ekWorker + 1;
  }
}

void RaiseNoStaffCategory() { throw EInternalError("Chyba W0! Kontaktujte autora!"); }
