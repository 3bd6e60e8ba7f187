#pragma once
// A program folder of the benchmark's own holding a copy of the game's data, so that a turn finds
// its pictures, maps and texts as in the game; the build's program folder is never written to.
#include <filesystem>

#include "support/temp_program_dir.h"

class TGameDataFolder : public TTempProgramDir {
 public:
  TGameDataFolder();
};
