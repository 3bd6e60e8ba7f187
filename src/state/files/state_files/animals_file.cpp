// "animals.sav": 141 int32 records, the stock by age, the young and the price tables.
#include "state/kinds.h"
#include "state/files/logged_names.h"
#include "state/log.h"
#include "state/files/state_files/state_file_io.h"
#include "state/files/state_files/state_files.h"

namespace {

// At four bytes a record, a whole file of 141 records is 564 bytes.
constexpr size_t Width = 4;
constexpr size_t Records = 141;

// The one walk over the file's fields, shared by saving, checking, loading and listing: TIo
// decides what happens to each value, and TState is const where the state is only read. The order
// of the calls is the order of the records, so moving a line makes positions saved earlier load
// into the wrong fields.
template <typename TIo, typename TState>
void Layout(TIo& Io, TState& S) {
  Io.Fields(S.CowFemales, FieldRange::CowFemales);
  Io.Fields(S.CowMales, FieldRange::CowMales);
  Io.Fields(S.GoatFemales, FieldRange::GoatFemales);
  Io.Fields(S.GoatMales, FieldRange::GoatMales);
  Io.Fields(S.PigFemales, FieldRange::PigFemales);
  Io.Fields(S.PigMales, FieldRange::PigMales);
  Io.Fields(S.GooseFemales, FieldRange::GooseFemales);
  Io.Fields(S.GooseMales, FieldRange::GooseMales);
  Io.Fields(S.HenFemales, FieldRange::HenFemales);
  Io.Fields(S.HenMales, FieldRange::HenMales);
  Io.Fields(S.RabbitFemales, FieldRange::RabbitFemales);
  Io.Fields(S.RabbitMales, FieldRange::RabbitMales);
  Io.Field(S.CowYoungExpected, FieldRange::CowYoungExpected);
  Io.Field(S.CowYoung, FieldRange::CowYoung);
  Io.Field(S.GoatYoungExpected, FieldRange::GoatYoungExpected);
  Io.Field(S.GoatYoung, FieldRange::GoatYoung);
  Io.Field(S.PigYoungExpected, FieldRange::PigYoungExpected);
  Io.Field(S.PigYoung, FieldRange::PigYoung);
  Io.Field(S.GooseYoung, FieldRange::GooseYoung);
  Io.Field(S.HenYoung, FieldRange::HenYoung);
  Io.Field(S.RabbitYoung, FieldRange::RabbitYoung);
  // Prices lie kind by kind: female, male and young of kind 0, then the same three of kind 1, not
  // as three whole tables.
  for (int Kind = 0; Kind < AnimalKindCount; ++Kind) {
    Io.Field(S.AnimalFemalePrice[Kind], FieldRange::AnimalFemalePrice);
    Io.Field(S.AnimalMalePrice[Kind], FieldRange::AnimalMalePrice);
    Io.Field(S.AnimalYoungPrice[Kind], FieldRange::AnimalYoungPrice);
  }
  Io.Fields(S.LargeBuildingPrice, FieldRange::LargeBuildingPrice);
  Io.Fields(S.SmallBuildingPrice, FieldRange::SmallBuildingPrice);
}

}  // namespace

void SaveAnimalsFile(const std::string& FileName, const TGameState& Source) {
  WriteRecordFile(FileName, Width, [&](TRecordWriter& Io) { Layout(Io, Source); });
  WriteLog("Uložena zvířata do souboru " + LoggedFileName(FileName));
}

void CheckAnimalsFile(const std::string& FileName, const TGameState& Source) {
  CheckRecordFile(FileName, [&](TRangeChecker& Io) { Layout(Io, Source); });
}

// Target is filled field by field, so a refusal part-way can leave it half loaded; StagePosition
// therefore hands over a copy of the running state.
void LoadAnimalsFile(const std::string& FileName, TGameState& Target) {
  ReadRecordFile(FileName, Width, Records, [&](TRecordReader& Io) { Layout(Io, Target); });
  WriteLog("Nahrána zvířata ze souboru " + FileName);
}

// State only gives Layout an object to walk; the result holds field ranges, not the game's values.
std::vector<const TFieldRange*> AnimalsFileFields() {
  return ListFields([](TFieldLister& Io) { Layout(Io, State); });
}
