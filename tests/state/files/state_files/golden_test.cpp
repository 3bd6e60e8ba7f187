// Each state file of a small fixed game against bytes laid out by hand from the file formats
// (tests/state/golden/*.hex), and the same bytes read back.
#include "files/state_files/golden.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "files/position_fixture.h"
#include "state/kinds.h"
#include "state/files/save_progress.h"
#include "state/files/state_files/state_files.h"

namespace {

// ProgressSteps is the distance the save bar moves while the file is written. The two logs are
// only the start of the message: the tests append the file name, so money.sav is expected to log
// "Uloženy peníze do souboru money.sav".
struct TGoldenFile {
  const char* Name;
  int ProgressSteps;
  const char* WriterLog;
  const char* ReaderLog;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failure shows the file name
// instead of a dump of the struct's bytes.
void PrintTo(const TGoldenFile& File, std::ostream* Out) { *Out << File.Name; }

// The step counts follow the golden game. For news.sav they are five topic counts plus the eight
// news items that MakeGoldenGame puts in (3 home, 4 world, 1 economy), so changing those lists
// changes this row too.
const TGoldenFile GoldenFiles[] = {
    {"animals.sav", 141, "Uložena zvířata do souboru ", "Nahrána zvířata ze souboru "},
    {"family.sav", 45, "Uložena rodina do souboru ", "Nahrána rodina ze souboru "},
    {"children.sav", 5, "Uloženo dítě do souboru ", "Nahráno dítě ze souboru "},
    {"buildings.sav", 12, "Uloženy budovy do souboru ", "Nahrány budovy ze souboru "},
    {"workers.sav", 16, "Uloženi zaměstnanci do souboru ", "Nahráni zaměstnanci ze souboru "},
    {"world.sav", 37, "Uložen příběh do souboru ", "Nahrán příběh ze souboru "},
    {"news.sav", 5 + 8, "Uloženy noviny do souboru ", "Nahrány noviny ze souboru "},
    {"money.sav", 29, "Uloženy peníze do souboru ", "Nahrány peníze ze souboru "},
    {"company.sav", 2, "Uložena společnost do souboru ", "Nahrána společnost ze souboru "},
    {"other1.sav", 9, "Uloženo ostatní (1.část) do souboru ", "Nahráno ostatní (1.část) ze souboru "},
    {"other2.sav", 6, "Uloženo ostatní (2.část) do souboru ", "Nahráno ostatní (2.část) ze souboru "},
};

class StateFileGoldenTest : public StateTest, public testing::WithParamInterface<TGoldenFile> {};

// Saving starts from a bar position of 100 rather than 0, so a writer that set the bar instead of
// advancing it would show: animals.sav has to end at 100 + 141 = 241.
TEST_P(StateFileGoldenTest, WriterMakesTheHandLaidBytesStepsAndLogs) {
  const TGoldenFile& Golden = GetParam();
  MakeGoldenGame();
  SetSaveProgressPosition(100);
  StateFileNamed(Golden.Name).Save(Golden.Name, State);
  EXPECT_EQ(ProgramDir.ReadRaw(Golden.Name), ReadGolden(Golden.Name));
  EXPECT_EQ(SaveProgressPosition(), 100 + Golden.ProgressSteps);
  EXPECT_EQ(NewLogTexts(), std::vector<std::string>{Golden.WriterLog + std::string(Golden.Name)});
}

// Only the log is checked here; the values that reach State are compared in
// TheElevenFilesReadBackTheGame.
TEST_P(StateFileGoldenTest, ReaderTakesTheHandLaidBytesAndLogs) {
  const TGoldenFile& Golden = GetParam();
  ProgramDir.WriteRaw(Golden.Name, ReadGolden(Golden.Name));
  StateFileNamed(Golden.Name).Load(Golden.Name, State);
  EXPECT_EQ(NewLogTexts(), std::vector<std::string>{Golden.ReaderLog + std::string(Golden.Name)});
}

INSTANTIATE_TEST_SUITE_P(ElevenFiles, StateFileGoldenTest, testing::ValuesIn(GoldenFiles),
                         [](const testing::TestParamInfo<TGoldenFile>& Info) {
                           std::string Name = Info.param.Name;
                           // GoogleTest allows no dot in a parameterised test's name, so
                           // "money.sav" becomes "money".
                           return Name.substr(0, Name.find('.'));
                         });

// The golden game, and its twin with every flag inverted, whose flag files have golden bytes of
// their own: a flag written or read as a constant, or from its neighbour, shows in one of them.
struct TGoldenGame {
  const char* Name;
  bool FlagsInverted;
};

void PrintTo(const TGoldenGame& Game, std::ostream* Out) { *Out << Game.Name; }

// The golden bytes of File in Game.
std::string GoldenBytes(const std::string& File, const TGoldenGame& Game) {
  const bool HasFlags = File == "family.sav" || File == "world.sav";
  // Only the two files with flags have a second set of bytes; for the others both games share one
  // golden file.
  if (!Game.FlagsInverted || !HasFlags) return ReadGolden(File);
  // "family.sav" becomes "family_inverted.sav", to which ReadGolden adds ".hex".
  return ReadGolden(File.substr(0, File.find('.')) + "_inverted.sav");
}

void MakeGame(const TGoldenGame& Game) {
  MakeGoldenGame();
  // The inversion has to come second, because MakeGoldenGame assigns the flags and would undo it.
  if (Game.FlagsInverted) InvertGoldenFlags();
}

class StateFileGoldenGameTest : public StateTest, public testing::WithParamInterface<TGoldenGame> {};

// The files are loaded one after another into the same State, so a reader that disturbed a field
// belonging to an earlier file would show up in the comparison.
TEST_P(StateFileGoldenGameTest, TheElevenFilesReadBackTheGame) {
  for (const TStateFile& File : StateFiles) {
    ProgramDir.WriteRaw(File.Name, GoldenBytes(File.Name, GetParam()));
    File.Load(File.Name, State);
  }
  const TGameState Read = State;
  // MakeGame writes on top of what is there. Without the reset, a field it does not set would keep
  // its loaded value on both sides and the comparison could not notice it.
  ResetGameState();
  MakeGame(GetParam());
  // FatherInLawHelpLeft is in no file; the terrain is in the plot maps.
  EXPECT_EQ(FieldDifferences(State, Read, TFields::Saved), std::vector<std::string>{});
  // MakeGoldenGame sets this field to 9 and no file brings it back, so exactly this one difference
  // has to appear.
  EXPECT_EQ(FieldDifferences(State, Read, TFields::Unsaved), std::vector<std::string>{"FatherInLawHelpLeft"});
}

using StateFileFlagTwinTest = StateTest;

// The writers' half of the twin check; the parameterised test above covers the readers.
TEST_F(StateFileFlagTwinTest, TheInvertedFlagsGiveTheTwinsBytes) {
  const TGoldenGame Twin{"flags_inverted", true};
  MakeGame(Twin);
  for (const char* Name : {"family.sav", "world.sav"}) {
    StateFileNamed(Name).Save(Name, State);
    EXPECT_EQ(ProgramDir.ReadRaw(Name), GoldenBytes(Name, Twin)) << Name;
  }
}

INSTANTIATE_TEST_SUITE_P(TwoGames, StateFileGoldenGameTest,
                         testing::Values(TGoldenGame{"golden", false}, TGoldenGame{"flags_inverted", true}),
                         [](const testing::TestParamInfo<TGoldenGame>& Info) { return std::string(Info.param.Name); });

}  // namespace
