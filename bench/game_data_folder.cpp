#include "game_data_folder.h"

namespace fs = std::filesystem;

TGameDataFolder::TGameDataFolder() {
  // Only the data: no executable, log, settings or saved games of an earlier run.
  for (const char* Data : {"Mapy", "Data", "Animace", "Bmp", "Hudba", "Zvuky", "Help.hlp"}) {
    const fs::path From = fs::path(BRUMO_GAME_DIR) / Data;
    if (fs::exists(From)) fs::copy(From, Path() / Data, fs::copy_options::recursive);
  }
}
