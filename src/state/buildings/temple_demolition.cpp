#include "state/buildings/temple_demolition.h"

// The demolition needs DestroyBuilding (its messages and bookings), which comes with the building
// loss; until then no temple is taken down here.
void DemolishTemplesOfGivenUpReligion() {}
