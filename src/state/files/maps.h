#pragma once
// Plot maps read for a load that is still being checked, and written into the working folder
// only once the whole position has passed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/land/map_file.h"

// A plot map of a saved position: exactly 192 bytes, each a terrain code (0..35); anything else
// is refused with EInOutError. Logs the read as LoadMapFile does.
TMapBytes ReadPositionMap(const std::string& FileName);

// Maps[i] becomes the working map of plot i + 1. A whole new working folder is made beside
// "Save\Workdir" (the new maps and a copy of everything else in it, such as the maps of higher
// plots) and takes its place in one step, so a failure at any disk operation leaves the working
// folder as it was and removes what was made. Logs each map as SaveMapFile does.
void ReplaceWorkingMaps(const std::vector<TMapBytes>& Maps);
