#pragma once
// A further plot bought from a map template.
#include "state/land/map_file.h"

// Plot numbers are bytes.
inline constexpr int MaxPlotCount = 255;

// The template becomes the working map of the new last plot (a file of that number left from an
// earlier game is replaced); PlotCount, the money and the company's value follow. The plot on
// show stays. The caller makes sure that PlotCount is below MaxPlotCount.
void AddPlotFromTemplate(const TMapBytes& Template);

// The cash pays a further plot: the purchase button's enabled state, and what the purchase
// checks again, since the button may be left enabled from a state that has changed since.
bool MayBuyPlot();
