// State files that the game cannot have written are refused with an input/output error that
// names the file, before any of their values is used.
#include <gtest/gtest.h>

#include <functional>

#include "platform/files.h"
#include "state/files/state_files/state_files.h"
#include "state_files_golden.h"
#include "state_fixture.h"

namespace {

// One row of the table. File serves both as the golden file to start from and as the name to look
// up in StateFiles, so it has to match an entry there exactly.
struct TDamage {
  const char* Label;
  const char* File;
  std::function<void(std::string& Bytes)> Damage;
};

// GoogleTest finds this by its name and argument type. Without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const TDamage& Case, std::ostream* Out) { *Out << Case.Label; }

// Offset counts from 0 and has to lie inside the golden file, because operator[] on a string does
// not extend it.
std::function<void(std::string&)> SetByte(size_t Offset, uint8_t Value) {
  return [=](std::string& Bytes) { Bytes[Offset] = static_cast<char>(Value); };
}
// Count may not exceed the file size, or the unsigned subtraction wraps and resize throws inside
// the test itself.
std::function<void(std::string&)> CutLast(size_t Count) {
  return [=](std::string& Bytes) { Bytes.resize(Bytes.size() - Count); };
}
std::function<void(std::string&)> AddBytes(size_t Count) {
  return [=](std::string& Bytes) { Bytes.append(Count, '\0'); };
}

// Each row spoils an intact golden file in one way, so a refusal can be traced to that one defect.
// The building rows write a kind at 10, a stability at 11, a tile at 15 and a plot at 16; offset
// 25 is the tile byte again, ten bytes on. CurrentPlotAbovePlotCount writes plot 3, so it needs a
// golden file with fewer than three plots.
const TDamage Damages[] = {
    // Sizes
    {"AnimalsShort", "animals.sav", CutLast(1)},
    {"AnimalsLong", "animals.sav", AddBytes(4)},
    {"FamilyShort", "family.sav", CutLast(1)},
    {"FamilyLong", "family.sav", AddBytes(1)},
    {"WorkersShort", "workers.sav", CutLast(4)},
    {"WorldShort", "world.sav", CutLast(1)},
    {"MoneyShort", "money.sav", CutLast(8)},
    {"MoneyLong", "money.sav", AddBytes(8)},
    {"Other1Long", "other1.sav", AddBytes(1)},
    {"Other2Short", "other2.sav", CutLast(2)},
    {"BuildingsHalfRecord", "buildings.sav", CutLast(5)},
    {"BuildingsEmpty", "buildings.sav", [](std::string& Bytes) { Bytes.clear(); }},
    {"NewsCountsMissing", "news.sav", CutLast(4)},
    {"NewsCountBeyondTheEnd", "news.sav", SetByte(18, 5)},
    {"NewsRecordsLeftOver", "news.sav", AddBytes(2)},
    {"NewsOddSize", "news.sav", AddBytes(1)},
    {"NewsEmpty", "news.sav", [](std::string& Bytes) { Bytes.clear(); }},
    {"ChildrenFourLines", "children.sav", [](std::string& Bytes) { Bytes.resize(Bytes.size() - 2); }},
    {"CompanyOneLine", "company.sav", [](std::string& Bytes) { Bytes.resize(Bytes.find('\n') + 1); }},
    // Values out of range
    {"PartnerStatus3", "family.sav", SetByte(0, 3)},
    {"Pregnancy5", "family.sav", SetByte(5, 5)},
    {"PartnerFertility3", "family.sav", SetByte(6, 3)},
    {"ChildCount6", "family.sav", SetByte(7, 6)},
    {"ChildBirthSeason5", "family.sav", SetByte(18, 5)},
    {"RussiaStoryStage4", "world.sav", SetByte(1, 4)},
    {"UsaStoryStage6", "world.sav", SetByte(4, 6)},
    {"SanStoryStage7", "world.sav", SetByte(5, 7)},
    {"EfsSubsidy3", "world.sav", SetByte(15, 3)},
    {"Season0", "other1.sav", SetByte(0, 0)},
    {"Season5", "other1.sav", SetByte(0, 5)},
    {"Religion9", "other1.sav", SetByte(1, 9)},
    {"CurrentPlot0", "other1.sav", SetByte(3, 0)},
    {"CurrentPlotAbovePlotCount", "other1.sav", SetByte(3, 3)},
    {"BuildingKind26", "buildings.sav", SetByte(10, 26)},
    {"BuildingTile0", "buildings.sav", SetByte(15, 0)},
    {"BuildingTile193", "buildings.sav", SetByte(25, 193)},
    {"BuildingPlot0", "buildings.sav", SetByte(16, 0)},
    {"BuildingStability101", "buildings.sav", SetByte(11, 101)},
    {"NewsItem22", "news.sav", SetByte(4, 22)},
};

class StateFileRefusalTest : public StateTest, public testing::WithParamInterface<TDamage> {};

TEST_P(StateFileRefusalTest, IsRefusedNamingTheFile) {
  const TDamage& Case = GetParam();
  std::string Bytes = ReadGolden(Case.File);
  Case.Damage(Bytes);
  ProgramDir.WriteRaw(Case.File, Bytes);
  // Stays null when the table has no such name; the assertion below then ends the test before the
  // pointer is used.
  const TStateFile* File = nullptr;
  for (const TStateFile& Each : StateFiles)
    if (std::string(Each.Name) == Case.File) File = &Each;
  ASSERT_NE(File, nullptr);
  // An exception of another type is not caught here, and GoogleTest reports it as a failure.
  try {
    File->Load(Case.File, State);
    FAIL() << "accepted";
  } catch (const EInOutError& Error) {
    EXPECT_NE(std::string(Error.what()).find(Case.File), std::string::npos) << Error.what();
  }
  EXPECT_EQ(NewLogTexts(), std::vector<std::string>{});  // no "read" line for a refused file
}

// Labels become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Damaged, StateFileRefusalTest, testing::ValuesIn(Damages),
                         [](const testing::TestParamInfo<TDamage>& Info) {
                           return std::string(Info.param.Label);
                         });

}  // namespace
