#pragma once
// What lies under the mouse on the map view; the hover text and the popup menu share it.
#include <cstdint>

// The tile under a point of the map view (view pixels), or 0 when the point is off the 512 x 384
// view.
uint8_t TileAtViewPoint(int X, int Y);

// Index in Buildings of the first record of the current plot that covers the tile, or -1.
// Small buildings and the cottage cover their own tile; large buildings and the house the
// 3 x 3 block around theirs.
int32_t FindBuildingAtTile(uint8_t Tile);
