// "other1.sav" (9 bytes) and "other2.sav" (6 int32 records): calendar, plots, rates and supplies.
#include "state/kinds.h"
#include "state/files/logged_names.h"
#include "state/log.h"
#include "state/files/state_files/state_file_io.h"
#include "state/files/state_files/state_files.h"

namespace {

constexpr size_t Other1Width = 1;
constexpr size_t Other1Records = 9;
constexpr size_t Other2Width = 4;
constexpr size_t Other2Records = 6;

template <typename TIo, typename TState>
void Other1Layout(TIo& Io, TState& S) {
  Io.Ranged(S.Season, ssSpring, ssWinter, "Season");
  Io.Ranged(S.Religion, rlNone, rlAtheist, "Religion");
  Io.Value(S.PlayerPortrait);
  Io.Ranged(S.CurrentPlot, 1, 255, "CurrentPlot");
  Io.Ranged(S.PlotCount, S.CurrentPlot, 255, "PlotCount");  // at least the plot shown
  Io.Value(S.InterestRate);
  Io.Value(S.DogAge);
  Io.Value(S.FoodBuyPrice);
  Io.Value(S.FoodSellPrice);
}

template <typename TIo, typename TState>
void Other2Layout(TIo& Io, TState& S) {
  Io.Value(S.PlotPrice);
  Io.Value(S.Year);
  Io.Value(S.Food);
  Io.Value(S.PriceIndex);
  Io.Value(S.ElectricitySupply);
  Io.Value(S.WaterSupply);
}

}  // namespace

void SaveOther1File(const std::string& FileName, const TGameState& Source) {
  WriteRecordFile(FileName, Other1Width, [&](TRecordWriter& Io) { Other1Layout(Io, Source); });
  WriteLog("Uloženo ostatní (1.část) do souboru " + LoggedFileName(FileName));
}

void LoadOther1File(const std::string& FileName, TGameState& Target) {
  ReadRecordFile(FileName, Other1Width, Other1Records, [&](TRecordReader& Io) { Other1Layout(Io, Target); });
  WriteLog("Nahráno ostatní (1.část) ze souboru " + FileName);
}

void SaveOther2File(const std::string& FileName, const TGameState& Source) {
  WriteRecordFile(FileName, Other2Width, [&](TRecordWriter& Io) { Other2Layout(Io, Source); });
  WriteLog("Uloženo ostatní (2.část) do souboru " + LoggedFileName(FileName));
}

void LoadOther2File(const std::string& FileName, TGameState& Target) {
  ReadRecordFile(FileName, Other2Width, Other2Records, [&](TRecordReader& Io) { Other2Layout(Io, Target); });
  WriteLog("Nahráno ostatní (2.část) ze souboru " + FileName);
}
