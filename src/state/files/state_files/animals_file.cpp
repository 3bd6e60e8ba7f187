// "animals.sav": 141 int32 records, the stock by age, the young and the price tables.
#include "state/kinds.h"
#include "state/files/logged_names.h"
#include "state/log.h"
#include "state/files/state_files/state_file_io.h"
#include "state/files/state_files/state_files.h"

namespace {

constexpr size_t Width = 4;
constexpr size_t Records = 141;

template <typename TIo, typename TState>
void Layout(TIo& Io, TState& S) {
  Io.Values(S.CowFemales);
  Io.Values(S.CowMales);
  Io.Values(S.GoatFemales);
  Io.Values(S.GoatMales);
  Io.Values(S.PigFemales);
  Io.Values(S.PigMales);
  Io.Values(S.GooseFemales);
  Io.Values(S.GooseMales);
  Io.Values(S.HenFemales);
  Io.Values(S.HenMales);
  Io.Values(S.RabbitFemales);
  Io.Values(S.RabbitMales);
  Io.Value(S.CowYoungExpected);
  Io.Value(S.CowYoung);
  Io.Value(S.GoatYoungExpected);
  Io.Value(S.GoatYoung);
  Io.Value(S.PigYoungExpected);
  Io.Value(S.PigYoung);
  Io.Value(S.GooseYoung);
  Io.Value(S.HenYoung);
  Io.Value(S.RabbitYoung);
  for (int Kind = 0; Kind < AnimalKindCount; ++Kind) {
    Io.Value(S.AnimalFemalePrice[Kind]);
    Io.Value(S.AnimalMalePrice[Kind]);
    Io.Value(S.AnimalYoungPrice[Kind]);
  }
  Io.Values(S.LargeBuildingPrice);
  Io.Values(S.SmallBuildingPrice);
}

}  // namespace

void SaveAnimalsFile(const std::string& FileName, const TGameState& Source) {
  WriteRecordFile(FileName, Width, [&](TRecordWriter& Io) { Layout(Io, Source); });
  WriteLog("Uložena zvířata do souboru " + LoggedFileName(FileName));
}

void LoadAnimalsFile(const std::string& FileName, TGameState& Target) {
  ReadRecordFile(FileName, Width, Records, [&](TRecordReader& Io) { Layout(Io, Target); });
  WriteLog("Nahrána zvířata ze souboru " + FileName);
}
