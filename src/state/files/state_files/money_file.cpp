// "money.sav": 29 int64 records: cash, the balances, the bookings by kind, debt and value.
#include "state/kinds.h"
#include "state/files/logged_names.h"
#include "state/log.h"
#include "state/files/state_files/state_file_io.h"
#include "state/files/state_files/state_files.h"

namespace {

constexpr size_t Width = 8;
// Three balances, three amounts for each money kind, then debt and value: 3 + 3 * 8 + 2 = 29. The
// number holds for eight kinds, so it must change together with MoneyKindCount.
constexpr size_t Records = 29;

template <typename TIo, typename TState>
void Layout(TIo& Io, TState& S) {
  Io.Field(S.Money, FieldRange::Money);
  Io.Field(S.YearBalance, FieldRange::YearBalance);
  Io.Field(S.LastYearBalance, FieldRange::LastYearBalance);
  // The amounts are grouped by kind, not by array: kind 0 takes records 3, 4 and 5 (total, this
  // year, last year), kind 7 takes 24 to 26, and Debt follows at 27. A kind's place in the file is
  // its number, so renumbering the kinds would mix up the bookings of saved games.
  for (int Kind = 0; Kind < MoneyKindCount; ++Kind) {
    Io.Field(S.TotalByKind[Kind], FieldRange::TotalByKind);
    Io.Field(S.YearByKind[Kind], FieldRange::YearByKind);
    Io.Field(S.LastYearByKind[Kind], FieldRange::LastYearByKind);
  }
  Io.Field(S.Debt, FieldRange::Debt);
  Io.Field(S.CompanyValue, FieldRange::CompanyValue);
}

}  // namespace

void SaveMoneyFile(const std::string& FileName, const TGameState& Source) {
  WriteRecordFile(FileName, Width, [&](TRecordWriter& Io) { Layout(Io, Source); });
  WriteLog("Uloženy peníze do souboru " + LoggedFileName(FileName));
}

void CheckMoneyFile(const std::string& FileName, const TGameState& Source) {
  CheckRecordFile(FileName, [&](TRangeChecker& Io) { Layout(Io, Source); });
}

void LoadMoneyFile(const std::string& FileName, TGameState& Target) {
  ReadRecordFile(FileName, Width, Records, [&](TRecordReader& Io) { Layout(Io, Target); });
  WriteLog("Nahrány peníze ze souboru " + FileName);
}

std::vector<const TFieldRange*> MoneyFileFields() {
  return ListFields([](TFieldLister& Io) { Layout(Io, State); });
}
