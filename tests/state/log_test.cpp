#include <gtest/gtest.h>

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

TEST_F(LogTest, AnUnwritableLogIsSwallowed) {
  // A folder in the log's place cannot be opened for appending, not even by root.
  Folder.MakeFolders("Brumo.log");
  EXPECT_NO_THROW(WriteLogHeader());
  EXPECT_NO_THROW(WriteLog("nic"));
}

}  // namespace
