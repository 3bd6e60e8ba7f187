/*
 * Checks that settings load from a four-byte file, one byte per setting, and that they survive a
 * save and a load. A missing or short file gives all the defaults, while a full file is judged
 * byte by byte. Each test works in its own temporary program folder, and the log line tells which
 * way was taken.
 */
#include <gtest/gtest.h>

#include <vector>
#include <ostream>

#include "platform/files.h"
#include "state/config.h"
#include "support/log_reader.h"
#include "support/temp_program_dir.h"

namespace {

struct TConfigCase {
  const char* Name;
  std::vector<uint8_t> File;  // empty: no file
  TConfig Expected;
  const char* LogLine;
};

void PrintTo(const TConfigCase& Case, std::ostream* Out) { *Out << Case.Name; }

class ConfigTest : public testing::TestWithParam<TConfigCase> {
 protected:
  TTempProgramDir Folder;
};

TEST_P(ConfigTest, LoadsOrFallsBack) {
  const TConfigCase& Case = GetParam();
  if (!Case.File.empty()) WriteFileBytes(ConfigFileName, Case.File);
  // Nines are no valid setting, so a field that LoadConfig leaves untouched shows up in the
  // comparison.
  Config = TConfig{9, 9, 9, 9};
  LoadConfig();
  EXPECT_EQ(Config.ShowMinorEvents, Case.Expected.ShowMinorEvents);
  EXPECT_EQ(Config.AutoRaiseWages, Case.Expected.AutoRaiseWages);
  EXPECT_EQ(Config.PlayMusic, Case.Expected.PlayMusic);
  EXPECT_EQ(Config.NewsNotice, Case.Expected.NewsNotice);
  EXPECT_EQ(LogTexts(), std::vector<std::string>{Case.LogLine});
  // Reading never writes the file.
  EXPECT_EQ(FileExists(ConfigFileName), !Case.File.empty());
}

// In FlagsOutOfRange the bytes 2, 7 and 255 each fall back to their own default, 0, 0 and 1, while
// the valid notice 0 is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigTest,
    testing::Values(TConfigCase{"Missing", {}, {0, 0, 1, 2}, "Nastaveno základní nastavení"},
                    TConfigCase{"AllSet", {1, 1, 0, 1}, {1, 1, 0, 1}, "Načteno nastavení"},
                    TConfigCase{"AllClear", {0, 0, 0, 0}, {0, 0, 0, 0}, "Načteno nastavení"},
                    TConfigCase{"FlagsOutOfRange", {2, 7, 255, 0}, {0, 0, 1, 0}, "Načteno nastavení"},
                    TConfigCase{"NoticeOutOfRange", {1, 0, 1, 3}, {1, 0, 1, 2}, "Načteno nastavení"},
                    TConfigCase{"ShortFile", {1, 1}, {0, 0, 1, 2}, "Nastaveno základní nastavení"}),
    [](const testing::TestParamInfo<TConfigCase>& Info) { return Info.param.Name; });

TEST(ConfigFile, SavedSettingsReadBack) {
  TTempProgramDir Folder;
  Config = TConfig{1, 0, 0, 1};
  SaveConfig();
  EXPECT_EQ(ReadFileBytes(ConfigFileName), (std::vector<uint8_t>{1, 0, 0, 1}));
  // Wipes the settings in memory, so that the values checked below must come from the file.
  Config = TConfig{};
  LoadConfig();
  EXPECT_EQ(Config.NewsNotice, 1);
  EXPECT_EQ(Config.PlayMusic, 0);
}

}  // namespace
