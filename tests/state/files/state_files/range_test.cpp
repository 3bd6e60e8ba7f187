// Every field of the files of fixed layout is read against its range: both ends load and come back
// byte for byte, one step beyond either end is refused naming the file and the field.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/files.h"
#include "state/files/state_files/state_files.h"
#include "golden.h"
#include "support/state_fixture.h"

namespace {

// Width is the size in bytes of one record, and Fields gives one entry per record in file order,
// so record n starts at byte n * Width. A null entry stands for a flag, which has no range.
struct TLayoutCase {
  const char* File;
  size_t Width;
  std::function<std::vector<const TFieldRange*>()> Fields;
};

void PrintTo(const TLayoutCase& Case, std::ostream* Out) { *Out << Case.File; }

// Only files made of equally wide records can be listed, since the tests find a field by
// multiplying its index by Width.
const TLayoutCase Layouts[] = {
    {"animals.sav", 4, AnimalsFileFields}, {"family.sav", 1, FamilyFileFields},
    {"workers.sav", 4, WorkersFileFields}, {"world.sav", 1, WorldFileFields},
    {"money.sav", 8, MoneyFileFields},     {"other1.sav", 1, Other1FileFields},
    {"other2.sav", 4, Other2FileFields},
};

// Inside this namespace the name hides the function that golden.h declares. A name without a row
// throws, so a misspelt table entry fails with that name in the message.
const TStateFile& StateFileNamed(const std::string& Name) {
  for (const TStateFile& File : StateFiles)
    if (Name == File.Name) return File;
  throw std::logic_error("no state file " + Name);
}

// Stores the low byte first and drops what does not fit in Width: 300 in four bytes becomes 2C 01
// 00 00, and -1 becomes FF FF FF FF. The shift works on an unsigned copy so that negative values
// keep their two's complement bits. The record must already lie within Bytes, as the string is not
// grown.
void PutRecord(std::string& Bytes, size_t Record, size_t Width, int64_t Value) {
  auto Bits = static_cast<uint64_t>(Value);
  for (size_t i = 0; i < Width; ++i, Bits >>= 8) Bytes[Record * Width + i] = static_cast<char>(Bits & 0xFF);
}

// Whether a record of Width bytes read as the field's type can hold Value (bytes are unsigned).
bool Representable(int64_t Value, size_t Width) {
  if (Width == 1) return Value >= 0 && Value <= 255;
  if (Width == 4) return Value >= std::numeric_limits<int32_t>::min() && Value <= std::numeric_limits<int32_t>::max();
  // The remaining width is eight bytes, which holds any int64_t.
  return true;
}

class StateFileRangeTest : public StateTest, public testing::WithParamInterface<TLayoutCase> {
 protected:
  // The hand-laid file, with every plot owned so that any plot may be the one shown.
  std::string ValidBytes() const {
    std::string Bytes = ReadGolden(GetParam().File);
    // Record 4 is the plot count. The hand-laid file owns 2 plots, which would make the upper end
    // of the current plot's range a refusal; with 255 owned, each end can be tried on its own.
    if (std::string(GetParam().File) == "other1.sav") PutRecord(Bytes, 4, 1, 255);
    return Bytes;
  }
  // Goes through a real file and the StateFiles row, and lets the reader's exception pass to the
  // caller.
  void Load(const std::string& Bytes) {
    ProgramDir.WriteRaw(GetParam().File, Bytes);
    StateFileNamed(GetParam().File).Load(GetParam().File, State);
  }
};

// Changes one field at a time in a fresh copy of the valid bytes, so a failure points at that
// field alone.
TEST_P(StateFileRangeTest, BothEndsOfEveryFieldLoadAndSaveAsTheyWere) {
  const TLayoutCase& Case = GetParam();
  const std::vector<const TFieldRange*> Fields = Case.Fields();
  // The field list must cover the file exactly. A longer list would make PutRecord write past the
  // end of the string, so the test stops here on a mismatch.
  ASSERT_EQ(Fields.size() * Case.Width, ReadGolden(Case.File).size());
  for (size_t Record = 0; Record < Fields.size(); ++Record) {
    if (!Fields[Record]) continue;  // a flag: any byte is read as a flag
    for (int64_t End : {Fields[Record]->Low, Fields[Record]->High}) {
      SCOPED_TRACE(testing::Message() << Fields[Record]->Field << " (record " << Record << ") = " << End);
      std::string Bytes = ValidBytes();
      PutRecord(Bytes, Record, Case.Width, End);
      ASSERT_NO_THROW(Load(Bytes));
      // Saved under a second name, so the comparison cannot simply read back the input file.
      StateFileNamed(Case.File).Save("again.sav", State);
      EXPECT_EQ(ProgramDir.ReadRaw("again.sav"), Bytes);
    }
  }
}

TEST_P(StateFileRangeTest, OneStepBeyondEitherEndIsRefusedNamingFileAndField) {
  const TLayoutCase& Case = GetParam();
  const std::vector<const TFieldRange*> Fields = Case.Fields();
  for (size_t Record = 0; Record < Fields.size(); ++Record) {
    if (!Fields[Record]) continue;
    for (int64_t Beyond : {Fields[Record]->Low - 1, Fields[Record]->High + 1}) {
      // A value that does not fit would be stored as a different one: in a one-byte record 256
      // becomes 0 and -1 becomes 255, which may well be in range. Such a step cannot occur in a
      // file and is skipped.
      if (!Representable(Beyond, Case.Width)) continue;
      SCOPED_TRACE(testing::Message() << Fields[Record]->Field << " (record " << Record << ") = " << Beyond);
      std::string Bytes = ValidBytes();
      PutRecord(Bytes, Record, Case.Width, Beyond);
      try {
        Load(Bytes);
        // Records the failure without leaving the test, so the remaining fields are still tried.
        ADD_FAILURE() << "accepted";
      } catch (const EInOutError& Error) {
        const std::string Text = Error.what();
        EXPECT_NE(Text.find(Case.File), std::string::npos) << Text;
        // The message has to hold the field and the offending value together, as in "PriceIndex je
        // 2000000000".
        EXPECT_NE(Text.find(std::string(Fields[Record]->Field) + " je " + std::to_string(Beyond)), std::string::npos)
            << Text;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FixedLayouts, StateFileRangeTest, testing::ValuesIn(Layouts),
                         [](const testing::TestParamInfo<TLayoutCase>& Info) {
                           std::string Name = Info.param.File;
                           return Name.substr(0, Name.find('.'));
                         });

// What the fuzzing found: values that no game can reach, and that overflowed or threw in the turn.
struct TFinding {
  const char* Label;
  const char* File;
  size_t Record, Width;
  int64_t Value;
  const char* Field;
};

void PrintTo(const TFinding& Case, std::ostream* Out) { *Out << Case.Label; }

// Record counts in units of Width, so PriceIndex, record 3 of four bytes, occupies bytes 12 to 15
// of other2.sav.
const TFinding Findings[] = {
    {"PriceIndexTwoBillion", "other2.sav", 3, 4, 2000000000, "PriceIndex"},
    {"ElectricitySupplyMinusTwoBillion", "other2.sav", 4, 4, -2000000000, "ElectricitySupply"},
    {"PartnerLivingStandard200", "family.sav", 4, 1, 200, "PartnerLivingStandard"},
    {"ChildLivingStandard200", "family.sav", 40, 1, 200, "ChildLivingStandard"},
};

class StateFileFindingTest : public StateTest, public testing::WithParamInterface<TFinding> {};

TEST_P(StateFileFindingTest, IsRefused) {
  const TFinding& Case = GetParam();
  std::string Bytes = ReadGolden(Case.File);
  PutRecord(Bytes, Case.Record, Case.Width, Case.Value);
  ProgramDir.WriteRaw(Case.File, Bytes);
  try {
    StateFileNamed(Case.File).Load(Case.File, State);
    FAIL() << "accepted";
  } catch (const EInOutError& Error) {
    // Stricter than the range test: file, field and value must stand in one phrase, such as
    // "other2.sav je poškozený: PriceIndex je 2000000000".
    EXPECT_NE(std::string(Error.what()).find(std::string(Case.File) + " je poškozený: " + Case.Field + " je " +
                                              std::to_string(Case.Value)),
              std::string::npos)
        << Error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Fuzzed, StateFileFindingTest, testing::ValuesIn(Findings),
                         [](const testing::TestParamInfo<TFinding>& Info) {
                           return std::string(Info.param.Label);
                         });

}  // namespace
