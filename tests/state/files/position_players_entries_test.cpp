// What the player or an earlier save cut short left in and beside a position: the player's own
// entries go over to the new position, leftovers never stand in a later save's way.
#include <gtest/gtest.h>

#include <functional>

#include "platform/files.h"
#include "platform/host.h"
#include "files/position_fixture.h"
#include "state/files/position.h"

namespace {

struct TLeftover {
  const char* Label;
  std::function<void(const TTempProgramDir&)> Leave;
  // Entries of the player's that must stand in the position after the save.
  std::vector<std::string> Kept;
};

const TLeftover Leftovers[] = {
    // An old copy holding a folder named like a plot map: it was never cleared, and every later
    // save was refused ("Adresář není prázdný").
    {"OldCopyWithAFolderNamedLikeAMap",
     [](const TTempProgramDir& Dir) {
       Dir.MakeFolders("Save/.puvodni.Hra/mapa9.sav");
       Dir.WriteRaw("Save/.puvodni.Hra/mapa1.sav", std::string(192, 0));
     },
     {"Hra/mapa9.sav"}},
    // An old copy left by a rename that failed, with the player's file still in it: the next save
    // deleted it.
    {"OldCopyWithThePlayersFile",
     [](const TTempProgramDir& Dir) {
       Dir.MakeFolders("Save/.puvodni.Hra");
       Dir.WriteRaw("Save/.puvodni.Hra/poznamky.txt", "moje");
       Dir.WriteRaw("Save/.puvodni.Hra/money.sav", "x");
     },
     {"Hra/poznamky.txt"}},
    {"HalfWrittenNewCopyWithThePlayersFolder",
     [](const TTempProgramDir& Dir) {
       Dir.MakeFolders("Save/.ukladani.Hra/obrazky");
       Dir.WriteRaw("Save/.ukladani.Hra/obrazky/pole.txt", "obrázek");
       Dir.WriteRaw("Save/.ukladani.Hra/animals.sav", "x");
     },
     {"Hra/obrazky/pole.txt"}},
    {"APlainFileInsteadOfTheNewCopy",
     [](const TTempProgramDir& Dir) { Dir.WriteRaw("Save/.ukladani.Hra", "x"); }, {}},
};

void PrintTo(const TLeftover& Leftover, std::ostream* Out) { *Out << Leftover.Label; }

class PositionLeftoverTest : public PositionTest, public testing::WithParamInterface<TLeftover> {};

TEST_P(PositionLeftoverTest, ALaterSaveGoesThroughAndKeepsThePlayersEntries) {
  MakeRichGame(1, 3);
  ASSERT_TRUE(SaveGameToSlot("Hra"));
  GetParam().Leave(ProgramDir);
  MakeRichGame(2, 2);

  ASSERT_TRUE(SaveGameToSlot("Hra"));
  EXPECT_TRUE(ScriptedHost.Boxes.empty());
  const auto Saved = SavedFiles();
  EXPECT_EQ(Saved.at("Hra/mapa2.sav"), PlotMap(2, 2));
  EXPECT_FALSE(Saved.contains("Hra/mapa3.sav"));
  for (const std::string& Path : GetParam().Kept)
    EXPECT_TRUE(Saved.contains(Path) || DirectoryExists("Save\\" + Path)) << Path;
  // Nothing is left beside the position.
  EXPECT_EQ(FolderEntriesOfSave(), (std::vector<std::string>{"Hra", "Workdir"}));
}

INSTANTIATE_TEST_SUITE_P(Leftovers, PositionLeftoverTest, testing::ValuesIn(Leftovers),
                         [](const testing::TestParamInfo<TLeftover>& Info) { return std::string(Info.param.Label); });

using PositionPlayersEntriesTest = PositionTest;

TEST_F(PositionPlayersEntriesTest, AFolderNamedLikeAMapStaysThroughSaveAfterSave) {
  MakeRichGame(1, 3);
  ASSERT_TRUE(SaveGameToSlot("Hra"));
  ProgramDir.MakeFolders("Save/Hra/mapa9.sav");
  ProgramDir.WriteRaw("Save/Hra/mapa9.sav/moje.txt", "moje");
  for (int Seed : {2, 1}) {
    MakeRichGame(Seed, 3);
    ASSERT_TRUE(SaveGameToSlot("Hra"));
    EXPECT_EQ(ProgramDir.ReadRaw("Save/Hra/mapa9.sav/moje.txt"), "moje");
    EXPECT_EQ(SavedFiles().at("Hra/mapa1.sav"), PlotMap(Seed, 1));
    EXPECT_EQ(FolderEntriesOfSave(), (std::vector<std::string>{"Hra", "Workdir"}));
  }
}

// The game cannot write its map where the player keeps a folder of that name: the save is
// refused, naming it, and nothing changes.
TEST_F(PositionPlayersEntriesTest, AFolderWhereTheGameMustWriteAMapRefusesTheSave) {
  MakeRichGame(1, 2);
  ASSERT_TRUE(SaveGameToSlot("Hra"));
  ProgramDir.MakeFolders("Save/Hra/MAPA3.sav");
  MakeRichGame(2, 3);
  const auto Before = SavedFiles();

  EXPECT_FALSE(SaveGameToSlot("Hra"));
  ASSERT_EQ(ScriptedHost.Boxes.size(), 1u);
  EXPECT_EQ(ScriptedHost.Boxes[0].Caption, "Uložení");
  EXPECT_NE(ScriptedHost.Boxes[0].Text.find("Ve složce Save\\Hra je MAPA3.sav, co není soubor hry"), std::string::npos)
      << ScriptedHost.Boxes[0].Text;
  EXPECT_EQ(SavedFiles(), Before);
  EXPECT_TRUE(DirectoryExists("Save\\Hra\\MAPA3.sav"));
}

}  // namespace
