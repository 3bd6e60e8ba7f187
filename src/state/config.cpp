/*
 * Reads and writes the settings as four bytes in a fixed order, checking each byte on the way in
 * and falling back to a whole default record when the file cannot supply them.
 */
#include "state/config.h"

#include "platform/files.h"
#include "state/log.h"

#include <vector>

TConfig Config;

namespace {

uint8_t Flag(uint8_t Value, uint8_t Default) { return Value <= 1 ? Value : Default; }

// Bytes must hold at least four entries, since the indexing is unchecked; LoadConfig tests the
// size first.
TConfig FromBytes(const std::vector<uint8_t>& Bytes) {
  const TConfig Defaults;
  TConfig Read;
  Read.ShowMinorEvents = Flag(Bytes[0], Defaults.ShowMinorEvents);
  Read.AutoRaiseWages = Flag(Bytes[1], Defaults.AutoRaiseWages);
  Read.PlayMusic = Flag(Bytes[2], Defaults.PlayMusic);
  Read.NewsNotice = Bytes[3] <= 2 ? Bytes[3] : Defaults.NewsNotice;
  return Read;
}

}  // namespace

void LoadConfig() {
  if (FileExists(ConfigFileName)) {
    const std::vector<uint8_t> Bytes = ReadFileBytes(ConfigFileName);
    // A file too short for the record would leave start-up half done; it counts as missing.
    if (Bytes.size() >= 4) {
      Config = FromBytes(Bytes);
      WriteLog("Načteno nastavení");
      return;
    }
  }
  Config = TConfig{};
  WriteLog("Nastaveno základní nastavení");
}

void SaveConfig() {
  // The order here must match the indexes in FromBytes.
  ReplaceFileBytes(ConfigFileName, {Config.ShowMinorEvents, Config.AutoRaiseWages, Config.PlayMusic, Config.NewsNotice});
}
