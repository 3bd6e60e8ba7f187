// A save and a load are whole at every disk operation: each operation under "Save" is failed in
// turn, and after each failure the game and everything under "Save" are as before, or, where the
// failure came after the new position stood, as after a save or load that went well.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "platform/disk_faults.h"
#include "position_fixture.h"
#include "state/files/position.h"

namespace fs = std::filesystem;

namespace {

// Every entry under Root: a folder maps to "/", a file to its content.
std::map<std::string, std::string> EntriesUnder(const fs::path& Root) {
  std::map<std::string, std::string> Entries = FilesUnder(Root);
  for (const auto& Entry : fs::recursive_directory_iterator(Root))
    if (Entry.is_directory()) Entries[fs::relative(Entry.path(), Root).generic_string()] = "/";
  return Entries;
}

// The entries that are no hidden leftover (a name part beginning with a dot).
std::map<std::string, std::string> WithoutLeftovers(std::map<std::string, std::string> Entries) {
  std::erase_if(Entries, [](const auto& Entry) {
    return Entry.first.front() == '.' || Entry.first.find("/.") != std::string::npos;
  });
  return Entries;
}

// The names of the entries that differ between A and B (the contents are too long to show).
std::vector<std::string> Differing(const std::map<std::string, std::string>& A,
                                   const std::map<std::string, std::string>& B) {
  std::vector<std::string> Names;
  for (const auto& [Name, Content] : A)
    if (!B.contains(Name) || B.at(Name) != Content) Names.push_back(Name);
  for (const auto& [Name, Content] : B)
    if (!A.contains(Name)) Names.push_back(Name);
  return Names;
}

class PositionDiskFaultTest : public PositionTest {
 protected:
  void TearDown() override {
    StopDiskFaults();
    PositionTest::TearDown();
  }

  std::map<std::string, std::string> SavedEntries() const { return EntriesUnder(ProgramDir.Path() / "Save"); }

  void RestoreSaved(const std::map<std::string, std::string>& Entries) const {
    const fs::path Save = ProgramDir.Path() / "Save";
    fs::remove_all(Save);
    fs::create_directory(Save);
    for (const auto& [Path, Content] : Entries) {
      if (Content == "/") {
        fs::create_directories(Save / Path);
        continue;
      }
      fs::create_directories((Save / Path).parent_path());
      std::ofstream(Save / Path, std::ios::binary) << Content;
    }
  }

  // Runs Operation once without a fault to learn its outcome, then once failing each of its disk
  // operations under "Save" in turn, from the same game and files each time; Then runs after the
  // checks of each fault.
  void SweepFaults(const std::function<bool()>& Operation, const std::function<void()>& Then = nullptr) {
    const TGameState GameBefore = State;
    const auto EntriesBefore = SavedEntries();
    FailDiskOperation(0, "Save\\");
    ASSERT_TRUE(Operation());
    const int64_t Operations = CountedDiskOperations();
    const TGameState GameAfter = State;
    const auto EntriesAfter = SavedEntries();
    ASSERT_GT(Operations, 10);

    for (int64_t Nth = 1; Nth <= Operations; ++Nth) {
      SCOPED_TRACE(testing::Message() << "disk operation " << Nth << " of " << Operations << " fails");
      State = GameBefore;
      RestoreSaved(EntriesBefore);
      FailDiskOperation(Nth, "Save\\");
      const bool Done = Operation();
      ASSERT_TRUE(DiskFaultStruck());
      StopDiskFaults();
      if (Done) {
        EXPECT_EQ(FieldDifferences(GameAfter, State, TFields::All), std::vector<std::string>{});
        EXPECT_EQ(Differing(WithoutLeftovers(SavedEntries()), EntriesAfter), std::vector<std::string>{});
      } else {
        EXPECT_EQ(FieldDifferences(GameBefore, State, TFields::All), std::vector<std::string>{});
        EXPECT_EQ(Differing(SavedEntries(), EntriesBefore), std::vector<std::string>{});
      }
      if (Then) Then();
    }
  }
};

// The position saved over holds the player's own file, folder, and folder named like a plot map
// that the game does not write. A fault at the rename of one of them used to leave it in the old
// copy, where the next save deleted the file or was refused for good.
TEST_F(PositionDiskFaultTest, ASaveKeepsThePositionBeforeOrWritesTheNewOneWhole) {
  MakeRichGame(1, 3);
  ASSERT_TRUE(SaveGameToSlot("Hra"));
  ProgramDir.WriteRaw("Save/Hra/poznamky.txt", "moje poznámky");
  ProgramDir.MakeFolders("Save/Hra/obrazky");
  ProgramDir.WriteRaw("Save/Hra/obrazky/pole.txt", "obrázek");
  ProgramDir.MakeFolders("Save/Hra/mapa9.sav");
  MakeRichGame(2, 3);
  const auto ExpectPlayersEntries = [this] {
    const auto Entries = SavedEntries();
    for (const char* Path : {"Hra/poznamky.txt", "Hra/obrazky/pole.txt", "Hra/mapa9.sav"})
      EXPECT_TRUE(Entries.contains(Path)) << Path;
  };
  SweepFaults([] { return SaveGameToSlot("Hra"); },
              [&] {
                ExpectPlayersEntries();
                if (SavedEntries() == WithoutLeftovers(SavedEntries())) return;
                // Whatever the fault left beside the position, the next save goes through.
                EXPECT_TRUE(SaveGameToSlot("Hra"));
                ExpectPlayersEntries();
                EXPECT_EQ(Differing(WithoutLeftovers(SavedEntries()), SavedEntries()), std::vector<std::string>{});
              });
}

// A load used to rename the working maps one by one: a failing rename left the old game on the
// land of the saved one, and the staged maps behind.
TEST_F(PositionDiskFaultTest, ALoadReplacesTheWorkingMapsWholeOrNotAtAll) {
  MakeRichGame(1, 3);
  ASSERT_TRUE(SaveGameToSlot("Hra"));
  MakeRichGame(2, 4);  // a working map of plot 4 that the position does not have
  SweepFaults([] { return LoadGameFromSlot("Hra"); });
}

// A save used to rewrite the working map of the plot shown in place: a full disk left it cut short.
TEST_F(PositionDiskFaultTest, AFailedWriteOfTheShownPlotsMapLeavesItsWorkingMapWhole) {
  MakeRichGame(1, 3);
  const std::string MapBefore = ProgramDir.ReadRaw("Save/Workdir/Mapa2.sav");
  FailDiskOperation(2, "Save\\Workdir\\");  // its first record, once the file is open
  EXPECT_FALSE(SaveGameToSlot("Hra"));
  EXPECT_TRUE(DiskFaultStruck());
  EXPECT_EQ(ProgramDir.ReadRaw("Save/Workdir/Mapa2.sav"), MapBefore);
  EXPECT_EQ(Differing(WithoutLeftovers(SavedEntries()), SavedEntries()), std::vector<std::string>{});
}

// What a load or a map write cut short by a crash left behind goes with the next load.
TEST_F(PositionDiskFaultTest, TheNextLoadRemovesTheLeftoversOfOneCutShort) {
  MakeRichGame(1, 3);
  ASSERT_TRUE(SaveGameToSlot("Hra"));
  ProgramDir.MakeFolders("Save/.Workdir.nove");
  ProgramDir.WriteRaw("Save/.Workdir.nove/Mapa1.sav", "cut");
  ProgramDir.WriteRaw("Save/Workdir/Mapa2.sav.new", "cut");
  ASSERT_TRUE(LoadGameFromSlot("Hra"));
  EXPECT_EQ(Differing(WithoutLeftovers(SavedEntries()), SavedEntries()), std::vector<std::string>{});
  EXPECT_FALSE(SavedEntries().contains("Workdir/Mapa2.sav.new"));
}

}  // namespace
