// A rich game saved and loaded back, in the same program run and in a fresh one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/files.h"
#include "files/position_fixture.h"
#include "state/files/position.h"

namespace {

// The fixture saves a four-plot game once and keeps the resulting state and files as the
// reference. The tests then reset or replace the running game, load the position back and compare
// by kind of field: saved ones against the reference, unsaved ones against the game that was
// running. A separate test on the base fixture proves that the generated games differ in every
// variable, without which a variable left out of the load could pass unnoticed.
class PositionRoundTripTest : public PositionTest {
 protected:
  // Seed 1 saved as "Hra" from plot 2 of 4; Saved is the game as the save leaves it (plot 1 shown,
  // each news list's count in its element 0).
  void SetUp() override {
    // Has to come first: it makes the "Save\Workdir" folder that the working maps of the rich game
    // go into.
    PositionTest::SetUp();
    MakeRichGame(1, 4);
    ASSERT_TRUE(SaveGameToSlot("Hra"));
    // Copied after the save, because a copy made before it would still show plot 2 and could not
    // equal what is loaded.
    Saved = State;
    PositionFiles = SavedFiles();
    NewLogTexts();
  }

  TGameState Saved;
  std::map<std::string, std::string> PositionFiles;
};

// The comparisons below can only catch a variable that differs from a fresh state's and between
// the two games.
TEST_F(PositionTest, TheRichGamesDifferInEveryVariable) {
  // The plot counts differ too, 3 against 4, and both meet the fixture's minimum of Seed + 1
  // plots.
  MakeRichGame(1, 3);
  const TGameState First = State;
  MakeRichGame(2, 4);
  // Turns the comparison round: from the list of all fields it keeps those not reported as
  // different, so a failure names the variable that the other tests could not check.
  const auto FieldsAlike = [](const TGameState& A, const TGameState& B) {
    std::vector<std::string> Alike;
    const std::vector<std::string> Different = FieldDifferences(A, B, TFields::All);
    for (const std::string& Name : FieldNames(TFields::All))
      if (std::find(Different.begin(), Different.end(), Name) == Different.end()) Alike.push_back(Name);
    return Alike;
  };
  EXPECT_EQ(FieldsAlike(TGameState{}, First), std::vector<std::string>{});
  EXPECT_EQ(FieldsAlike(First, State), std::vector<std::string>{});
}

TEST_F(PositionRoundTripTest, AFreshProgramRunGetsEverySavedVariableBack) {
  ResetGameState();
  // With the working folder emptied as well as the state reset, the maps found there later can
  // only come from the position.
  std::filesystem::remove_all(ProgramDir.Path() / "Save/Workdir");
  ProgramDir.MakeFolders("Save/Workdir");
  // A counter, not a flag, so that a second call of the callback would be noticed.
  int Started = 0;

  EXPECT_TRUE(LoadGameFromSlot("Hra", [&] { ++Started; }));

  EXPECT_EQ(Started, 1);
  EXPECT_EQ(FieldDifferences(Saved, State, TFields::Saved), std::vector<std::string>{});
  EXPECT_EQ(State.FatherInLawHelpLeft, 0);  // in no file
  EXPECT_EQ(State.CurrentPlot, 1);
  const auto Files = SavedFiles();
  for (int Plot = 1; Plot <= 4; ++Plot) {
    // The position spells its maps "mapa1.sav", the working folder "Mapa1.sav". The keys are
    // case-sensitive, so the common tail is joined to each first letter.
    const std::string Map = "apa" + std::to_string(Plot) + ".sav";
    EXPECT_EQ(Files.at("Workdir/M" + Map), PositionFiles.at("Hra/m" + Map)) << Plot;
  }
  EXPECT_TRUE(ScriptedHost.Boxes.empty());
}

// What the rules can leave in a field saves and loads back, at the edges of what they allow.
TEST_F(PositionTest, StatesTheRulesCanReachSaveAndLoadBack) {
  struct TCase {
    const char* Label;
    std::function<void(TGameState&)> Set;
  };
  const TCase Cases[] = {
      {"food below 0 after the village's loss", [](TGameState& S) { S.Food = -130; }},
      {"money and the work units below 0", [](TGameState& S) { S.Money = -2500000; S.FreeWorkUnits[0] = -40; }},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Label);
    MakeRichGame(1, 2);
    Case.Set(State);
    ASSERT_TRUE(SaveGameToSlot("Hra"));
    const TGameState Saved = State;
    ResetGameState();
    ASSERT_TRUE(LoadGameFromSlot("Hra"));
    EXPECT_EQ(FieldDifferences(Saved, State, TFields::Saved), std::vector<std::string>{});
    EXPECT_TRUE(ScriptedHost.Boxes.empty());
  }
}

TEST_F(PositionRoundTripTest, LoadingIntoAnotherGameKeepsWhatNoFileHolds) {
  // The running game has two plots and the position four, so the load has to bring in more maps
  // than the game had.
  MakeRichGame(2, 2);
  ProgramDir.WriteRaw("Save/Workdir/Mapa7.sav", PlotMap(2, 7));  // of a game long gone
  const TGameState Running = State;

  ASSERT_TRUE(LoadGameFromSlot("Hra"));

  EXPECT_EQ(FieldDifferences(Saved, State, TFields::Saved), std::vector<std::string>{});
  EXPECT_EQ(FieldDifferences(Running, State, TFields::Unsaved), std::vector<std::string>{});
  EXPECT_EQ(SavedFiles().at("Workdir/Mapa7.sav"), PlotMap(2, 7));
}

// The position's own folders are made inside the folders as spelt on disk, not beside them.
TEST_F(PositionRoundTripTest, FoldersSpeltOtherwiseOnDiskTakeTheSaveAndGiveItBack) {
  namespace fs = std::filesystem;
  // Four plots again, so that the file names can equal those of the first save; the contents
  // differ by seed, so only names are compared.
  MakeRichGame(2, 4);
  fs::rename(ProgramDir.Path() / "Save", ProgramDir.Path() / "SAVE");
  ASSERT_TRUE(SaveGameToSlot("Hra"));
  const TGameState SavedAgain = State;

  // SavedFiles() looks under "Save", which no longer exists by that spelling.
  const auto Files = FilesUnder(ProgramDir.Path() / "SAVE");
  // Holds only on a file system that tells letter case apart; elsewhere "Save" would find "SAVE".
  EXPECT_FALSE(fs::exists(ProgramDir.Path() / "Save"));
  const auto NamesOf = [](const std::map<std::string, std::string>& Entries) {
    std::vector<std::string> Names;
    for (const auto& Entry : Entries) Names.push_back(Entry.first);
    return Names;
  };
  EXPECT_EQ(NamesOf(Files), NamesOf(PositionFiles));
  EXPECT_EQ(Files.at("Hra/mapa3.sav"), PlotMap(2, 3));

  ResetGameState();
  ASSERT_TRUE(LoadGameFromSlot("Hra"));
  EXPECT_EQ(FieldDifferences(SavedAgain, State, TFields::Saved), std::vector<std::string>{});
  EXPECT_EQ(FilesUnder(ProgramDir.Path() / "SAVE").at("Workdir/Mapa3.sav"), PlotMap(2, 3));
}

TEST_F(PositionRoundTripTest, LoadLogsEachFileAndMapInTheirOrder) {
  ASSERT_TRUE(LoadGameFromSlot("Hra"));
  const std::string Folder = "Save\\Hra\\";
  std::vector<std::string> Expected = {"", "ZAČÁTEK ULOŽENÉ HRY", "-------------------"};
  const char* Texts[] = {"Nahrána zvířata ze souboru animals.sav",
                         "Nahrána rodina ze souboru family.sav",
                         "Nahráno dítě ze souboru children.sav",
                         "Nahrány budovy ze souboru buildings.sav",
                         "Nahráni zaměstnanci ze souboru workers.sav",
                         "Nahrán příběh ze souboru world.sav",
                         "Nahrány noviny ze souboru news.sav",
                         "Nahrány peníze ze souboru money.sav",
                         "Nahrána společnost ze souboru company.sav",
                         "Nahráno ostatní (1.část) ze souboru other1.sav",
                         "Nahráno ostatní (2.část) ze souboru other2.sav"};
  for (const std::string Text : Texts) {
    // The file name follows the last space, so "... ze souboru animals.sav" becomes "... ze
    // souboru Save\Hra\animals.sav". Earlier spaces, as in "ostatní (1.část)", do no harm.
    const size_t Name = Text.rfind(' ') + 1;
    Expected.push_back(Text.substr(0, Name) + Folder + Text.substr(Name));
  }
  for (int Plot = 1; Plot <= 4; ++Plot)
    Expected.push_back("Nahrána mapa ze soboru " + Folder + "mapa" + std::to_string(Plot) + ".sav");
  // A loop of its own, because all maps of the position are read before the first working map is
  // written.
  for (int Plot = 1; Plot <= 4; ++Plot)
    Expected.push_back("Uložena mapa do soboru Save\\Workdir\\Mapa" + std::to_string(Plot) +
                       ".sav celkové uložení: ne");
  Expected.push_back("Zjištována životní úroveň: 10");  // the status bar
  // Plot 1 is read once more, now from the working folder, as the plot to be shown.
  Expected.push_back("Nahrána mapa ze soboru Save\\Workdir\\Mapa1.sav");
  EXPECT_EQ(NewLogTexts(), Expected);
}

}  // namespace
