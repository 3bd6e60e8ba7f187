#pragma once
// A plot leaving the farm: sold by the player, or bought up for the oil found on it.

// The plot on show leaves: the working maps of the later plots move down one number, the
// buildings on them follow, the last map file is deleted and plot 1 is shown. The only plot
// cannot leave (there would be no map to show): false, and nothing changes.
bool RemoveShownPlot();

// The player may sell the plot on show: it is not the only one, and no building stands on it.
// The sale button's enabled state, and what the sale checks again, since the button may be left
// enabled from a state that has changed since.
bool MaySellShownPlot();
