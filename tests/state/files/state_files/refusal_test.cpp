// State files that the game cannot have written are refused with an input/output error that
// names the file, before any of their values is used; the lowest and highest value of each range
// are taken.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/files.h"
#include "state/kinds.h"
#include "state/files/state_files/state_files.h"
#include "files/state_files/golden.h"
#include "support/state_fixture.h"

namespace {

// Damage edits the golden bytes in place. It is a std::function because the helpers below return
// lambdas that capture their arguments, which a plain function pointer could not hold.
struct TDamage {
  const char* Label;
  const char* File;
  std::function<void(std::string& Bytes)> Damage;
};

void PrintTo(const TDamage& Case, std::ostream* Out) { *Out << Case.Label; }

// Captures by value, since the lambda is called long after the arguments are gone. Offset must lie
// within the golden file, as the string's operator[] does not check it.
std::function<void(std::string&)> SetByte(size_t Offset, uint8_t Value) {
  return [=](std::string& Bytes) { Bytes[Offset] = static_cast<char>(Value); };
}
// Count must not exceed the file's size: the subtraction is unsigned and would wrap round to a
// huge length.
std::function<void(std::string&)> CutLast(size_t Count) {
  return [=](std::string& Bytes) { Bytes.resize(Bytes.size() - Count); };
}
// The added bytes are zeros. Four of them make one more whole record in animals.sav, so a reader
// that only looked for incomplete records would not notice them.
std::function<void(std::string&)> AddBytes(size_t Count) {
  return [=](std::string& Bytes) { Bytes.append(Count, '\0'); };
}

// Offsets follow the golden layouts. A building takes 10 bytes, so byte 10 is the second
// building's kind, 11 its stability, 15 its tile and 16 its plot, while 25 is the third one's
// tile. news.sav holds two-byte numbers, a count before each topic's items: byte 4 is the second
// home item and byte 18 the economy count. Raising that count from 1 to 5 asks for five numbers
// where three are left. CurrentPlotAbovePlotCount stores 3 where the golden game owns 2 plots. An
// offset here has to move with its layout or with the golden game.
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

// Each case starts from valid golden bytes and applies one damage, so the refusal can only come
// from that damage. Only the file name is looked for in the message, because the table mixes wrong
// sizes with wrong values.
TEST_P(StateFileRefusalTest, IsRefusedNamingTheFile) {
  const TDamage& Case = GetParam();
  std::string Bytes = ReadGolden(Case.File);
  Case.Damage(Bytes);
  ProgramDir.WriteRaw(Case.File, Bytes);
  try {
    StateFileNamed(Case.File).Load(Case.File, State);
    // FAIL leaves the test at once, so the log check below runs only after a refusal.
    FAIL() << "accepted";
  } catch (const EInOutError& Error) {
    EXPECT_NE(std::string(Error.what()).find(Case.File), std::string::npos) << Error.what();
  }
  EXPECT_EQ(NewLogTexts(), std::vector<std::string>{});  // no "read" line for a refused file
}

INSTANTIATE_TEST_SUITE_P(Damaged, StateFileRefusalTest, testing::ValuesIn(Damages),
                         [](const testing::TestParamInfo<TDamage>& Info) {
                           // The label becomes part of the test's name, so it must be unique in
                           // the table and made of letters and digits.
                           return std::string(Info.param.Label);
                         });

// A value at an end of its range, read into the field it belongs to.
struct TEdge {
  const char* Label;
  const char* File;
  size_t Offset;
  uint8_t Value;
  // The lambdas in the table capture nothing and so convert to a plain function pointer. The
  // result is widened to int64_t to give fields of different types one signature.
  int64_t (*Field)(const TGameState& S);
};

void PrintTo(const TEdge& Case, std::ostream* Out) { *Out << Case.Label; }

// Some ends depend on the rest of the golden file. CurrentPlotTheLast stores 2, the golden plot
// count, and PlotCountTheCurrent stores 1, the golden current plot, so each touches the rule that
// the current plot may not exceed the count. Array elements are reached by offset: bytes 14 to 18
// of family.sav are the five birth seasons, and byte 26 of buildings.sav is the plot of
// Buildings[2], at 2 * 10 + 6.
const TEdge Edges[] = {
    {"PartnerStatusSingle", "family.sav", 0, 0, [](const TGameState& S) -> int64_t { return S.PartnerStatus; }},
    {"PartnerStatusWife", "family.sav", 0, 2, [](const TGameState& S) -> int64_t { return S.PartnerStatus; }},
    {"Pregnancy0", "family.sav", 5, 0, [](const TGameState& S) -> int64_t { return S.Pregnancy; }},
    {"Pregnancy4", "family.sav", 5, 4, [](const TGameState& S) -> int64_t { return S.Pregnancy; }},
    {"PartnerFertility0", "family.sav", 6, 0, [](const TGameState& S) -> int64_t { return S.PartnerFertility; }},
    {"PartnerFertility2", "family.sav", 6, 2, [](const TGameState& S) -> int64_t { return S.PartnerFertility; }},
    {"ChildCount0", "family.sav", 7, 0, [](const TGameState& S) -> int64_t { return S.ChildCount; }},
    {"ChildCount5", "family.sav", 7, 5, [](const TGameState& S) -> int64_t { return S.ChildCount; }},
    {"ChildBirthSeason0", "family.sav", 14, 0, [](const TGameState& S) -> int64_t { return S.ChildBirthSeason[0]; }},
    {"ChildBirthSeason4", "family.sav", 18, 4, [](const TGameState& S) -> int64_t { return S.ChildBirthSeason[4]; }},
    {"RussiaStoryStage0", "world.sav", 1, 0, [](const TGameState& S) -> int64_t { return S.RussiaStoryStage; }},
    {"RussiaStoryStage3", "world.sav", 1, 3, [](const TGameState& S) -> int64_t { return S.RussiaStoryStage; }},
    {"UsaStoryStage0", "world.sav", 4, 0, [](const TGameState& S) -> int64_t { return S.UsaStoryStage; }},
    {"UsaStoryStage5", "world.sav", 4, 5, [](const TGameState& S) -> int64_t { return S.UsaStoryStage; }},
    {"SanStoryStage0", "world.sav", 5, 0, [](const TGameState& S) -> int64_t { return S.SanStoryStage; }},
    {"SanStoryStage6", "world.sav", 5, 6, [](const TGameState& S) -> int64_t { return S.SanStoryStage; }},
    {"EfsSubsidy0", "world.sav", 15, 0, [](const TGameState& S) -> int64_t { return S.EfsSubsidy; }},
    {"EfsSubsidy2", "world.sav", 15, 2, [](const TGameState& S) -> int64_t { return S.EfsSubsidy; }},
    {"Season1", "other1.sav", 0, 1, [](const TGameState& S) -> int64_t { return S.Season; }},
    {"Season4", "other1.sav", 0, 4, [](const TGameState& S) -> int64_t { return S.Season; }},
    {"ReligionNone", "other1.sav", 1, 0, [](const TGameState& S) -> int64_t { return S.Religion; }},
    {"ReligionAtheist", "other1.sav", 1, 8, [](const TGameState& S) -> int64_t { return S.Religion; }},
    {"CurrentPlotTheLast", "other1.sav", 3, 2, [](const TGameState& S) -> int64_t { return S.CurrentPlot; }},
    {"PlotCountTheCurrent", "other1.sav", 4, 1, [](const TGameState& S) -> int64_t { return S.PlotCount; }},
    {"PlotCount255", "other1.sav", 4, 255, [](const TGameState& S) -> int64_t { return S.PlotCount; }},
    {"BuildingKind0", "buildings.sav", 10, 0, [](const TGameState& S) -> int64_t { return S.Buildings[1].Kind; }},
    {"BuildingKind25", "buildings.sav", 10, 25, [](const TGameState& S) -> int64_t { return S.Buildings[1].Kind; }},
    {"BuildingTile1", "buildings.sav", 15, 1, [](const TGameState& S) -> int64_t { return S.Buildings[1].Tile; }},
    {"BuildingTile192", "buildings.sav", 15, 192, [](const TGameState& S) -> int64_t { return S.Buildings[1].Tile; }},
    {"BuildingPlot1", "buildings.sav", 26, 1, [](const TGameState& S) -> int64_t { return S.Buildings[2].Plot; }},
    {"BuildingPlot255", "buildings.sav", 16, 255, [](const TGameState& S) -> int64_t { return S.Buildings[1].Plot; }},
    {"NewsItem0", "news.sav", 4, 0, [](const TGameState& S) -> int64_t { return S.NewsLists[ntHome][2]; }},
    {"NewsItem21", "news.sav", 4, 21, [](const TGameState& S) -> int64_t { return S.NewsLists[ntHome][2]; }},
};

class StateFileRangeEdgeTest : public StateTest, public testing::WithParamInterface<TEdge> {};

// Beyond being accepted, the value must arrive in the field named by the case, which ties the byte
// offset to the member of TGameState.
TEST_P(StateFileRangeEdgeTest, IsTaken) {
  const TEdge& Case = GetParam();
  std::string Bytes = ReadGolden(Case.File);
  // One byte is enough even for the two-byte news items: the golden item here is 18, so its high
  // byte is already 0 and the new low byte is the whole value.
  Bytes[Case.Offset] = static_cast<char>(Case.Value);
  ProgramDir.WriteRaw(Case.File, Bytes);
  // A refused file leaves nothing worth comparing, so the test ends here instead of reporting a
  // second, misleading failure.
  ASSERT_NO_THROW(StateFileNamed(Case.File).Load(Case.File, State));
  EXPECT_EQ(Case.Field(State), Case.Value);
}

INSTANTIATE_TEST_SUITE_P(RangeEnds, StateFileRangeEdgeTest, testing::ValuesIn(Edges),
                         [](const testing::TestParamInfo<TEdge>& Info) { return std::string(Info.param.Label); });

}  // namespace
