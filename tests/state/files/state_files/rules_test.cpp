// The rules of the state files beyond their layout: flags, the building list, the news counts
// and the progress bar.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "state/kinds.h"
#include "state/files/save_progress.h"
#include "state/files/state_files/state_files.h"
#include "files/state_files/golden.h"
#include "support/state_fixture.h"

namespace {

using StateFileRulesTest = StateTest;

// Stored is the raw byte put into the file and Loaded the value expected in State. They differ
// where the reader turns a byte other than 0 or 1 into a flag.
struct TFlagCase {
  const char* File;
  size_t Offset;
  uint8_t Stored;
  uint8_t Loaded;
  uint8_t (*Field)(const TGameState& S);
};

// The two files follow different rules: in family.sav only 1 counts as set, so 2 and 255 load as
// 0, while in world.sav any byte but 0 does, so 2 and 255 load as 1.
TEST_F(StateFileRulesTest, FlagsReadAsTheirFileSays) {
  const TFlagCase Cases[] = {
      {"family.sav", 25, 1, 1, [](const TGameState& S) { return S.ChildIsMale[0]; }},
      {"family.sav", 25, 2, 0, [](const TGameState& S) { return S.ChildIsMale[0]; }},
      {"family.sav", 34, 255, 0, [](const TGameState& S) { return S.ChildMarried[4]; }},
      {"world.sav", 16, 2, 1, [](const TGameState& S) { return S.DatingPlaceOpen[2]; }},
      {"world.sav", 29, 255, 1, [](const TGameState& S) { return S.PartyExists[7]; }},
      {"world.sav", 36, 0, 0, [](const TGameState& S) { return S.AdviserPost; }},
  };
  for (const TFlagCase& Case : Cases) {
    std::string Bytes = ReadGolden(Case.File);
    Bytes[Case.Offset] = static_cast<char>(Case.Stored);
    ProgramDir.WriteRaw(Case.File, Bytes);
    // Clears what the previous case loaded, so the flag can only come from this file.
    ResetGameState();
    (std::string(Case.File) == "family.sav" ? LoadFamilyFile : LoadWorldFile)(Case.File, State);
    EXPECT_EQ(Case.Field(State), Case.Loaded)
        << Case.File << " byte " << Case.Offset << " = " << int(Case.Stored);
  }
}

TEST_F(StateFileRulesTest, FlagsAreWrittenAsZeroOrOne) {
  State.ChildIsMale[0] = 2;  // only 1 counts as a son
  State.ChildMarried[1] = 1;
  State.PartyExists[3] = 2;  // any value but 0 counts as set
  State.HasMasterpiece = 255;
  SaveFamilyFile("family.sav");
  SaveWorldFile("world.sav");
  const std::string Family = ProgramDir.ReadRaw("family.sav"), World = ProgramDir.ReadRaw("world.sav");
  EXPECT_EQ(Family[25], 0);
  EXPECT_EQ(Family[31], 1);
  // PartyExists[i] lies at byte 22 + i of world.sav, so element 3 is byte 25.
  EXPECT_EQ(World[25], 1);
  EXPECT_EQ(World[33], 1);
}

TEST_F(StateFileRulesTest, ThreeHundredBuildingsGoOutAndComeBackInOrder) {
  State.Buildings.Create();
  // The remainders keep kind within 0 to 25, stability within 0 to 100 and tile within 1 to 192,
  // which the reader demands. The last field reaches 299 * 200 = 59800 and still fits 16 bits.
  for (int i = 0; i < 300; ++i)
    State.Buildings.Append(
        {uint8_t(i % 26), uint8_t(i % 101), 0, 0, 0, uint8_t(i % 192 + 1), 1, 0, uint16_t(i * 200)});
  State.Buildings[7].Reserved = 9;  // never written
  SetSaveProgressPosition(0);
  SaveBuildingsFile("buildings.sav");
  EXPECT_EQ(ProgramDir.ReadRaw("buildings.sav").size(), 3000u);
  // Building 7 starts at byte 70, and the reserved byte is at offset 7 of its ten.
  EXPECT_EQ(ProgramDir.ReadRaw("buildings.sav")[77], 0);
  EXPECT_EQ(SaveProgressPosition(), 12);  // the whole list is twelve steps

  const TGameState Saved = State;
  // Drops the list, so the 300 buildings counted below must come from the file.
  State.Buildings.Release();
  LoadBuildingsFile("buildings.sav");
  ASSERT_EQ(State.Buildings.Count(), 300);
  for (int i = 0; i < 300; ++i) {
    TBuilding Expected = Saved.Buildings[i];
    Expected.Reserved = 0;
    EXPECT_EQ(State.Buildings[i], Expected) << i;
  }
}

TEST_F(StateFileRulesTest, SavingNewsPutsEachTopicsCountIntoElementZero) {
  State.NewsLists[ntHome] = {0, 5, 7};
  State.NewsLists[ntWorld] = {9};  // a placeholder holding anything
  // ntEconomy..ntSport hold no element at all, as at program start
  SaveNewsFile("news.sav");
  EXPECT_EQ(State.NewsLists[ntHome], (std::vector<uint16_t>{2, 5, 7}));
  EXPECT_EQ(State.NewsLists[ntWorld], std::vector<uint16_t>{0});
  EXPECT_EQ(State.NewsLists[ntSport], std::vector<uint16_t>{0});
  // Seven two-byte numbers, low byte first: count 2, items 5 and 7, then four zero counts. The
  // length is given because the literal contains zero bytes, at which the string would otherwise
  // end.
  EXPECT_EQ(ProgramDir.ReadRaw("news.sav"), std::string("\2\0\5\0\7\0\0\0\0\0\0\0\0\0", 14));

  // Leftover news that loading has to replace, not keep or extend.
  State.NewsLists[ntWorld] = {4, 1, 2, 3, 4};
  LoadNewsFile("news.sav");
  EXPECT_EQ(State.NewsLists[ntHome], (std::vector<uint16_t>{2, 5, 7}));
  EXPECT_EQ(State.NewsLists[ntWorld], std::vector<uint16_t>{0});  // a topic without news is empty
}

TEST_F(StateFileRulesTest, ProgressStopsAtTheBarsEnd) {
  // 700 + 141 would be 841, past the bar's end at 766.
  SetSaveProgressPosition(700);
  SaveAnimalsFile("animals.sav");  // 141 steps
  EXPECT_EQ(SaveProgressPosition(), SaveProgressMax);
  StepSaveProgress();
  EXPECT_EQ(SaveProgressPosition(), 766);
}

}  // namespace
