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

// Maps[i] becomes the working map of plot i + 1. All are written under temporary names first and
// take the working names only when every one is written, so a failing write leaves the working
// maps as they were. Working maps of higher plots are left alone. Logs each as SaveMapFile does.
void ReplaceWorkingMaps(const std::vector<TMapBytes>& Maps);
