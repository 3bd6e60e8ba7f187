// Deleting a saved position from the save page.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "files/position_fixture.h"
#include "state/files/position.h"

namespace {

// The tests start from a position of three plots saved as "Hra".
class PositionDeleteTest : public PositionTest {
 protected:
  void SetUp() override {
    PositionTest::SetUp();
    MakeRichGame(1, 3);
    ASSERT_TRUE(SaveGameToSlot("Hra"));
    // Takes the log lines of the save out of the way, so that the tests compare only what the
    // deletion logs.
    NewLogTexts();
  }
};

TEST_F(PositionDeleteTest, RemovesTheFilesAndTheFolder) {
  // The name differs from the folder in case and must still find it.
  DeleteSavedPosition("hra");
  EXPECT_FALSE(DirectoryExists("Save\\Hra"));
  EXPECT_EQ(ListSavedPositions(), std::vector<std::string>{});
  EXPECT_EQ(NewLogTexts(), std::vector<std::string>{"Uložená pozice hry byla smazána"});
}

TEST_F(PositionDeleteTest, FilesOfOtherKindsKeepTheFolder) {
  ProgramDir.WriteRaw("Save/Hra/poznamky.txt", "moje");
  // The position's own maps run from 1 to 3, so a 5 after the gap is not deleted as one of them.
  ProgramDir.WriteRaw("Save/Hra/mapa5.sav", "po mezeře v číslech");  // plot 4 is missing
  DeleteSavedPosition("Hra");
  const auto Left = SavedFiles();
  EXPECT_EQ(Left.count("Hra/poznamky.txt"), 1u);
  EXPECT_EQ(Left.count("Hra/mapa5.sav"), 1u);
  EXPECT_EQ(Left.count("Hra/mapa1.sav") + Left.count("Hra/animals.sav") + Left.count("Hra/other2.sav"), 0u);
  EXPECT_EQ(NewLogTexts(), std::vector<std::string>{"Uložená pozice hry byla smazána"});
}

TEST_F(PositionDeleteTest, NamesOutsideTheSavedPositionsDoNothing) {
  const auto Before = SavedFiles();
  // The working folder, the parent of Save, an empty name and a position that does not exist.
  for (const char* Name : {"Workdir", "..", "", "Chybí"}) DeleteSavedPosition(Name);
  EXPECT_EQ(SavedFiles(), Before);
  EXPECT_EQ(NewLogTexts(), std::vector<std::string>{});
}

}  // namespace
