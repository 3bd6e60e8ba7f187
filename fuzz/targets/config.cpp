// "config.sav" of any bytes: every setting within its range, and written back it reads the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game_harness.h"
#include "state/config.h"

// Writes the input as the settings file, loads it, checks the ranges, then saves and loads again
// to compare. The harness is static, so one instance serves every input of the process.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static TGameHarness Harness;
  Harness.WriteFile(ConfigFileName, std::string(reinterpret_cast<const char*>(Data), Size));
  LoadConfig();
  const TConfig Loaded = Config;
  if (Loaded.ShowMinorEvents > 1 || Loaded.AutoRaiseWages > 1 || Loaded.PlayMusic > 1 || Loaded.NewsNotice > 2)
    Broken("a setting out of its range was taken");
  SaveConfig();
  // Back to defaults first, so the second load must take the values from the file and cannot pass
  // on what Config still held.
  Config = TConfig{};
  LoadConfig();
  if (Config.ShowMinorEvents != Loaded.ShowMinorEvents || Config.AutoRaiseWages != Loaded.AutoRaiseWages ||
      Config.PlayMusic != Loaded.PlayMusic || Config.NewsNotice != Loaded.NewsNotice)
    Broken("the settings did not read back as written");
  return 0;
}
