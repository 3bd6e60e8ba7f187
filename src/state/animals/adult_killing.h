#pragma once
// The animals tab's "Zabití dospělých", also run by the loss of an animal building.
#include <cstdint>

// Asked >= 1 kills that many adults of the kind, with a warning when the herd has fewer; 0 asks
// whether the whole herd is to go. The screen is refreshed. PlacesTo -1 gives the places back to
// the kind's buildings in list order; a building's index gives them back to it alone (a lost
// building's own places, which must not reappear in the buildings that stand).
void KillAdults(uint8_t Kind, int32_t Asked, int32_t PlacesTo = -1);
