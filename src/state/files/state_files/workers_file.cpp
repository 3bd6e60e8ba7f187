// "workers.sav": 16 int32 records, four per employee kind table.
#include "state/files/logged_names.h"
#include "state/log.h"
#include "state/files/state_files/state_file_io.h"
#include "state/files/state_files/state_files.h"

namespace {

constexpr size_t Width = 4;
constexpr size_t Records = 16;

template <typename TIo, typename TState>
void Layout(TIo& Io, TState& S) {
  Io.Values(S.EmployeeCount);
  Io.Values(S.FreeWorkUnits);
  Io.Values(S.EmployeeWage);
  Io.Values(S.EmployeeWageDemand);
}

}  // namespace

void SaveWorkersFile(const std::string& FileName, const TGameState& Source) {
  WriteRecordFile(FileName, Width, [&](TRecordWriter& Io) { Layout(Io, Source); });
  WriteLog("Uloženi zaměstnanci do souboru " + LoggedFileName(FileName));
}

void LoadWorkersFile(const std::string& FileName, TGameState& Target) {
  ReadRecordFile(FileName, Width, Records, [&](TRecordReader& Io) { Layout(Io, Target); });
  WriteLog("Nahráni zaměstnanci ze souboru " + FileName);
}
