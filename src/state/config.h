#pragma once
// The settings record and its file "config.sav": four bytes, no header.
#include <cstdint>

inline constexpr const char* ConfigFileName = "config.sav";

struct TConfig {
  uint8_t ShowMinorEvents = 0;  // 0/1
  uint8_t AutoRaiseWages = 0;   // 0/1
  uint8_t PlayMusic = 1;        // 0/1
  uint8_t NewsNotice = 2;       // 0 message box, 1 sound, 2 open the newspaper
};

extern TConfig Config;

// Reads "config.sav" into Config, or takes the defaults when it is missing, and logs which.
// A byte out of its range takes that field's default, so it never flows on as an index.
void LoadConfig();
// Writes Config to "config.sav" (the settings page does).
void SaveConfig();
