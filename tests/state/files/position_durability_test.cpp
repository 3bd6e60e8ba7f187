// A save is on the disk before "Hra byla uložena": every file of the new position and its folder
// are flushed before the swap that makes them the position, and the swap is flushed after it, so
// that a power cut keeps the old position or the new one whole.
#include <gtest/gtest.h>

#include <set>

#include "platform/disk_faults.h"
#include "files/position_fixture.h"
#include "state/files/position.h"

namespace {

constexpr const char* Staged = "Save\\.ukladani.Hra";

class PositionDurabilityTest : public PositionTest {
 protected:
  void TearDown() override {
    StopDiskFaults();
    PositionTest::TearDown();
  }

  // The steps of one save of "Hra" on "Save" and under it.
  std::vector<TDiskStepRecord> RecordSave() {
    FailDiskOperation(0, "Save");
    RecordDiskSteps(true);
    EXPECT_TRUE(SaveGameToSlot("Hra"));
    return RecordedDiskSteps();
  }
};

size_t IndexOf(const std::vector<TDiskStepRecord>& Steps, TDiskStep Step, const std::string& Path, size_t From = 0) {
  for (size_t i = From; i < Steps.size(); ++i)
    if (Steps[i].Step == Step && Steps[i].GamePath == Path) return i;
  return Steps.size();
}

// Every path in the staged folder written or moved in before the swap is flushed after its last
// change and before the swap; the folder is flushed after the last entry came in, and "Save"
// after the swap. Returns the files flushed.
std::set<std::string> ExpectFlushedInOrder(const std::vector<TDiskStepRecord>& Steps) {
  const size_t Swap = IndexOf(Steps, dsRename, Staged);
  EXPECT_LT(Swap, Steps.size());
  std::map<std::string, size_t> LastChange;
  size_t LastEntryIn = 0;
  for (size_t i = 0; i < Swap; ++i) {
    const TDiskStepRecord& Record = Steps[i];
    const bool InStaged = Record.GamePath.starts_with(std::string(Staged) + "\\");
    if (InStaged && (Record.Step & (dsCreate | dsWrite | dsClose)) != 0) LastChange[Record.GamePath] = i;
    if ((InStaged && Record.Step == dsCreate) || (Record.Step == dsRename && Record.GamePath.starts_with("Save\\Hra\\")))
      LastEntryIn = i;
  }
  std::set<std::string> Flushed;
  for (const auto& [Path, Last] : LastChange) {
    EXPECT_LT(IndexOf(Steps, dsFlush, Path, Last), Swap) << Path;
    Flushed.insert(Path.substr(std::string(Staged).size() + 1));
  }
  EXPECT_LT(IndexOf(Steps, dsFlush, Staged, LastEntryIn), Swap);
  EXPECT_LT(IndexOf(Steps, dsFlush, "Save", Swap), Steps.size());
  return Flushed;
}

TEST_F(PositionDurabilityTest, ANewPositionIsOnTheDiskBeforeItTakesItsName) {
  MakeRichGame(1, 2);
  const std::set<std::string> Flushed = ExpectFlushedInOrder(RecordSave());
  EXPECT_EQ(Flushed, (std::set<std::string>{"mapa1.sav", "mapa2.sav", "animals.sav", "family.sav", "children.sav",
                                            "buildings.sav", "workers.sav", "world.sav", "news.sav", "money.sav",
                                            "company.sav", "other1.sav", "other2.sav"}));
}

TEST_F(PositionDurabilityTest, APositionSavedOverIsOnTheDiskWithThePlayersEntriesBeforeTheSwap) {
  MakeRichGame(1, 3);
  ASSERT_TRUE(SaveGameToSlot("Hra"));
  ProgramDir.WriteRaw("Save/Hra/poznamky.txt", "moje");
  MakeRichGame(2, 3);
  const std::vector<TDiskStepRecord> Steps = RecordSave();
  EXPECT_EQ(ExpectFlushedInOrder(Steps).size(), 14u);
  // The folder the player's file left is flushed too.
  const size_t Moved = IndexOf(Steps, dsRename, "Save\\Hra\\poznamky.txt");
  EXPECT_LT(IndexOf(Steps, dsFlush, "Save\\Hra", Moved), IndexOf(Steps, dsRename, Staged));
}

}  // namespace
