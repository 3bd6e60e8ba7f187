#pragma once
// Grass fires on the plot on the screen, as the random and the village events start them.
#include <cstdint>

// Count passes of up to 201 tries each on a random tile; a try on free grass burns it (burnt
// ground 12..15) and ends the pass. Only the map in memory changes. Returns the tiles burnt.
int BurnRandomGrass(int Count);
