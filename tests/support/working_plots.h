#pragma once
// A farm of several plots on disk, each working map easy to tell apart.
#include <cstdint>

// Plots 1..Count, the working map of plot n all of terrain code n (grass for 1..3, water for 4..7),
// plot Shown on the screen. Needs the program folder as the current directory.
void WriteWorkingPlots(uint8_t Count, uint8_t Shown);
