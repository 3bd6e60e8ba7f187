// The failing disk of the fault tests behaves as a real one: only the chosen operation under the
// chosen folder fails, and a write that fails leaves its file as a full disk would.
#include "platform/disk_faults.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/temp_program_dir.h"

namespace {

class DiskFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dir.MakeFolders("Save/A");
    Dir.MakeFolders("Save/B");
    Dir.WriteRaw("Save/A/x.sav", "old");
    Dir.WriteRaw("Save/B/y.sav", "other");
  }
  void TearDown() override { StopDiskFaults(); }

  TTempProgramDir Dir;
};

TEST_F(DiskFaultsTest, TheChosenOperationUnderThePrefixFailsAndNoOther) {
  FailDiskOperation(3, "save\\a\\");  // letter case aside
  EXPECT_EQ(ReadFileBytes("Save\\B\\y.sav").size(), 5u);  // not under the prefix: not counted
  EXPECT_EQ(ReadFileBytes("Save\\A\\x.sav").size(), 3u);  // opened (1) and read (2)
  EXPECT_FALSE(DiskFaultStruck());
  EXPECT_THROW(ReadFileBytes("Save\\A\\x.sav"), EInOutError);
  EXPECT_TRUE(DiskFaultStruck());
  EXPECT_EQ(CountedDiskOperations(), 3);
}

TEST_F(DiskFaultsTest, AFailedWriteLeavesItsFileCutShortAsAFullDiskWould) {
  FailDiskOperation(2, "Save\\");  // opened, then the write fails
  EXPECT_THROW(WriteFileBytes("Save\\A\\x.sav", {'n', 'e', 'w'}), EInOutError);
  EXPECT_EQ(Dir.ReadRaw("Save/A/x.sav"), "");
}

TEST_F(DiskFaultsTest, ExchangeSwapsTwoFoldersOrLeavesBoth) {
  ExchangePaths("Save\\A", "Save\\B");
  EXPECT_EQ(Dir.ReadRaw("Save/A/y.sav"), "other");
  EXPECT_EQ(Dir.ReadRaw("Save/B/x.sav"), "old");
  FailDiskOperation(1, "Save\\");
  EXPECT_THROW(ExchangePaths("Save\\A", "Save\\B"), EInOutError);
  EXPECT_EQ(Dir.ReadRaw("Save/A/y.sav"), "other");
  EXPECT_EQ(Dir.ReadRaw("Save/B/x.sav"), "old");
}

// A full disk fails what needs room and lets the rest through; a folder that cannot be written
// fails what changes its entries, with the error asked for.
TEST_F(DiskFaultsTest, StepKindsFailWithTheirErrorUnderThePrefix) {
  FailDiskSteps(dsNeedingRoom, ENOSPC, "Save\\A\\");
  EXPECT_EQ(ReadFileBytes("Save\\A\\x.sav").size(), 3u);
  EXPECT_THROW(WriteFileBytes("Save\\A\\x.sav", {'n'}), EInOutError);
  EXPECT_EQ(ReadFileBytes("Save\\B\\y.sav").size(), 5u);
  WriteFileBytes("Save\\B\\y.sav", {'n'});  // not under the prefix
  EXPECT_TRUE(DiskFaultStruck());

  FailDiskSteps(dsChangingFolders, EACCES, "Save\\");
  EXPECT_EQ(ReadFileBytes("Save\\A\\x.sav").size(), 0u);  // cut short by the full disk above
  try {
    CreateDir("Save\\C");
    ADD_FAILURE() << "made";
  } catch (const EInOutError& Error) {
    EXPECT_STREQ(Error.what(), "Složka Save není zapisovatelná: Save\\C");
    EXPECT_EQ(Error.ErrorNumber(), EACCES);
  }
}

TEST_F(DiskFaultsTest, RecordingNotesEachStepInOrder) {
  FailDiskOperation(0, "Save\\A");
  RecordDiskSteps(true);
  WriteFileBytes("Save\\A\\x.sav", {'n'});
  FlushToDisk("Save\\A\\x.sav");
  RenameFile("Save\\A\\x.sav", "Save\\A\\z.sav");
  ReadFileBytes("Save\\B\\y.sav");  // not under the prefix
  std::vector<std::string> Steps;
  for (const TDiskStepRecord& Record : RecordedDiskSteps())
    Steps.push_back(std::to_string(Record.Step) + " " + Record.GamePath);
  EXPECT_EQ(Steps, (std::vector<std::string>{
                       std::to_string(dsCreate) + " Save\\A\\x.sav", std::to_string(dsWrite) + " Save\\A\\x.sav",
                       std::to_string(dsClose) + " Save\\A\\x.sav", std::to_string(dsFlush) + " Save\\A\\x.sav",
                       std::to_string(dsRename) + " Save\\A\\x.sav"}));
}

}  // namespace
