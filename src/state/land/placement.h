#pragma once
// What occupies a tile of the current plot, and whether a large building or irrigation may go
// there. The tests only read the state; they write their lines to the log.
#include <cstdint>
#include <string>

// Occupancy codes: 0 free, 1..12 building of small kind code - 1 (or its large kind), then these.
inline constexpr uint8_t ocFree = 0;
inline constexpr uint8_t ocWaterworks = 8;
inline constexpr uint8_t ocCottage = 13;
inline constexpr uint8_t ocHouse = 14;
inline constexpr uint8_t ocRock = 15;
inline constexpr uint8_t ocWaterworksAndOther = 16;

// The tile alone, or with Around the tile and its neighbours on the plot.
uint8_t FindBuildingAt(uint8_t Tile, bool Around);
bool CanPlaceLargeBuilding(uint8_t Tile, bool OnWater);
// Obstacle code for turning the tile into water; 0 allowed, 15 rock on or next to the tile.
uint8_t CheckIrrigation(uint8_t Tile);
// The refusal text of an obstacle code; Text stays as it was for 0, 8 and codes above 16.
void GetObstacleMessage(uint8_t Code, std::string& Text);
