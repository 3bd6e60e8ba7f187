// The failing disk of the fault tests behaves as a real one: only the chosen operation under the
// chosen folder fails, and a write that fails leaves its file as a full disk would.
#include "platform/disk_faults.h"

#include <gtest/gtest.h>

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

}  // namespace
