#pragma once
// The game's background music: three calm country tunes, each in its own key, metre and tempo.
#include <string>
#include <vector>

#include "piece.h"

namespace brumo_sound {

struct Tune {
  std::string name;  // also the file name in the music folder
  uint32_t seed;     // the players' small unevenness in time and loudness
  Piece piece;
};

const std::vector<Tune>& AllTunes();
const Tune* FindTune(const std::string& name);

}  // namespace brumo_sound
