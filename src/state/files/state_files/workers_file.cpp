// "workers.sav": 16 int32 records, four per employee kind table.
#include "state/files/logged_names.h"
#include "state/log.h"
#include "state/files/state_files/state_file_io.h"
#include "state/files/state_files/state_files.h"

namespace {

constexpr size_t Width = 4;
// Four tables of four kinds give 4 x 4 = 16 records; another table in Layout needs this count
// raised too.
constexpr size_t Records = 16;

// The writer, range checker, reader and field lister all walk this one list, so its order is the
// record order: moving a call shifts the records of existing saves. TState is deduced const for
// saving and checking, mutable for loading.
template <typename TIo, typename TState>
void Layout(TIo& Io, TState& S) {
  Io.Fields(S.EmployeeCount, FieldRange::EmployeeCount);
  Io.Fields(S.FreeWorkUnits, FieldRange::FreeWorkUnits);
  Io.Fields(S.EmployeeWage, FieldRange::EmployeeWage);
  Io.Fields(S.EmployeeWageDemand, FieldRange::EmployeeWageDemand);
}

}  // namespace

void SaveWorkersFile(const std::string& FileName, const TGameState& Source) {
  WriteRecordFile(FileName, Width, [&](TRecordWriter& Io) { Layout(Io, Source); });
  WriteLog("Uloženi zaměstnanci do souboru " + LoggedFileName(FileName));
}

void CheckWorkersFile(const std::string& FileName, const TGameState& Source) {
  CheckRecordFile(FileName, [&](TRangeChecker& Io) { Layout(Io, Source); });
}

void LoadWorkersFile(const std::string& FileName, TGameState& Target) {
  ReadRecordFile(FileName, Width, Records, [&](TRecordReader& Io) { Layout(Io, Target); });
  WriteLog("Nahráni zaměstnanci ze souboru " + FileName);
}

// There is no state parameter, so Layout runs over the global State to collect the ranges.
std::vector<const TFieldRange*> WorkersFileFields() {
  return ListFields([](TFieldLister& Io) { Layout(Io, State); });
}
