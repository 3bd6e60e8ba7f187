#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/files.h"
#include "state/log.h"
#include "support/fixed_clock.h"
#include "support/temp_program_dir.h"

namespace {

class LogTest : public testing::Test {
 protected:
  void SetUp() override { Clock.When = {2026, 3, 5, 7, 5, 9, 0}; }
  TTempProgramDir Folder;
  TFixedClock Clock;
};

const std::string Dashes(56, '-');

TEST_F(LogTest, FirstRunCreatesTheLogWithItsHeader) {
  WriteLogHeader();
  WriteLog("Načteno nastavení");
  // Code page 1250 on disk, CR LF after every line.
  const std::string Expected = "\r\n"
                               "Z\xE1pis aplikace Brumo, spu\x9At\xECn\xE9 dne 05.03.2026 v 07:05:09.\r\n" +
                               Dashes + "\r\n\r\n" + "07:05:09: Na\xE8teno nastaven\xED\r\n";
  EXPECT_EQ(Folder.ReadRaw("Brumo.log"), Expected);
}

TEST_F(LogTest, SecondRunAppendsAnotherHeader) {
  WriteLogHeader();
  WriteLog("první");
  Clock.When.Hour = 9;
  WriteLogHeader();
  const std::vector<std::string> Lines = ReadTextLines(LogFileName);
  ASSERT_EQ(Lines.size(), 9u);
  EXPECT_EQ(Lines[4], "07:05:09: první");
  EXPECT_EQ(Lines[5], "");
  EXPECT_EQ(Lines[6], "Zápis aplikace Brumo, spuštěné dne 05.03.2026 v 09:05:09.");
  EXPECT_EQ(Lines[7], Dashes);
  EXPECT_EQ(Lines[8], "");
}

TEST_F(LogTest, EmptyTextWritesTheTimeAlone) {
  WriteLog("");
  EXPECT_EQ(Folder.ReadRaw("Brumo.log"), "07:05:09: \r\n");
}

// What may happen to the log between two lines while the game runs.
struct TLogDisturbance {
  const char* What;
  void (*Disturb)(const TTempProgramDir& Folder);
  const char* LogName;   // where the lines are then
  const char* Expected;  // its content
};

TEST(LogDisturbedTest, EachLineGoesToTheLogAsItIsOnDiskThen) {
  TFixedClock Clock;
  Clock.When = {2026, 3, 5, 7, 5, 9, 0};
  const std::vector<TLogDisturbance> Cases = {
      {"untouched", [](const TTempProgramDir&) {}, "Brumo.log", "07:05:09: a\r\n07:05:09: b\r\n"},
      {"deleted", [](const TTempProgramDir& Folder) { std::filesystem::remove(Folder.Path() / "Brumo.log"); },
       "Brumo.log", "07:05:09: b\r\n"},
      {"replaced by another file",
       [](const TTempProgramDir& Folder) {
         Folder.WriteRaw("nový.log", "jiný\r\n");
         std::filesystem::rename(Folder.Path() / "nový.log", Folder.Path() / "Brumo.log");
       },
       "Brumo.log", "jiný\r\n07:05:09: b\r\n"},
      {"replaced by one spelt otherwise",
       [](const TTempProgramDir& Folder) {
         std::filesystem::remove(Folder.Path() / "Brumo.log");
         Folder.WriteRaw("BRUMO.LOG", "");
       },
       "BRUMO.LOG", "07:05:09: b\r\n"},
  };
  for (const TLogDisturbance& Case : Cases) {
    TTempProgramDir Folder;  // a new current folder for each case: its log is a new one too
    WriteLog("a");
    Case.Disturb(Folder);
    WriteLog("b");
    EXPECT_EQ(Folder.ReadRaw(Case.LogName), Case.Expected) << Case.What;
    const auto Entries = std::distance(std::filesystem::directory_iterator(Folder.Path()), {});
    EXPECT_EQ(Entries, 1) << Case.What << ": no second log beside it";
  }
}

TEST_F(LogTest, AnUnwritableLogIsSwallowed) {
  // A folder in the log's place cannot be opened for appending, not even by root.
  Folder.MakeFolders("Brumo.log");
  EXPECT_NO_THROW(WriteLogHeader());
  EXPECT_NO_THROW(WriteLog("nic"));
}

}  // namespace
