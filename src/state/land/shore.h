#pragma once
// Retiling of the working copy when its centre turns into grass or water, so that the shore
// stays continuous: the centre gets its new code, and each neighbour sharing a changed corner
// is rewritten by the corner model.
#include <cstdint>
#include <string>

#include "state/land/working_block.h"

enum class TShoreDirection : uint8_t { ToGrass, ToWater };

// Reseeds from the clock, makes the centre grass and books Round(Cost x PriceIndex / 100).
void MakeCentreGrass(TWorkingBlock& Block, int32_t Cost);
// Reseeds from the clock, makes the centre water and, when Pay, books the irrigation price.
void MakeCentreWater(TWorkingBlock& Block, bool Pay);

// One neighbour routine (AdaptNWToGrass .. AdaptSEToWater). Side 1..3 tells an edge neighbour
// (N, W, E, S) which shared corners change: 1 both, 2 and 3 one of them; corner neighbours
// share one corner and take no side. An edge neighbour with another side is an internal error
// labelled T or V and the position 1..9 in reading order ("Vnitřní chyba T2! ...").
void AdaptNeighbour(TWorkingBlock& Block, TBlockPos Pos, TShoreDirection Direction,
                    uint8_t Side = 0);
std::string NeighbourLabel(TBlockPos Pos, TShoreDirection Direction);

// Runs the neighbour routine of every neighbour sharing one of the centre's changing corners
// (bits of TCorner), in the order NW, N, NE, W, E, SW, S, SE, each with its side.
void RetileNeighbours(TWorkingBlock& Block, uint8_t ChangingCorners, TShoreDirection Direction);
