#pragma once
// A saved position read whole and checked before anything of the running game changes.
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/files/maps.h"

struct TStagedPosition {
  TGameState State;             // the running state with every saved variable replaced
  std::vector<TMapBytes> Maps;  // plots 1..PlotCount
};

// Reads the eleven state files of Folder in order, then the map of every plot, into a copy of
// Base prepared as a game start prepares the state (one element in each news list, a new
// building list). Every file must be there and pass its checks, and every building must stand on
// one of the plots owned; EInOutError names the first fault.
TStagedPosition StagePosition(const std::string& Folder, const TGameState& Base);
