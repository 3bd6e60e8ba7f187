// "other1.sav" (9 bytes) and "other2.sav" (6 int32 records): calendar, plots, rates and supplies.
#include "platform/rtl.h"
#include "state/kinds.h"
#include "state/files/logged_names.h"
#include "state/log.h"
#include "state/files/state_files/state_file_io.h"
#include "state/files/state_files/state_files.h"

namespace {

constexpr size_t Other1Width = 1;
// One byte for each field of Other1Layout; a field added there must be counted here.
constexpr size_t Other1Records = 9;
constexpr size_t Other2Width = 4;
// Six fields of four bytes, so the reader accepts exactly 24 bytes.
constexpr size_t Other2Records = 6;

// Holds only calls that the writer, reader, checker and lister all offer. The comparison of the
// two plot fields stays outside because the writer and the lister have no Refuse.
template <typename TIo, typename TState>
void Other1Layout(TIo& Io, TState& S) {
  Io.Field(S.Season, FieldRange::Season);
  Io.Field(S.Religion, FieldRange::Religion);
  Io.Field(S.PlayerPortrait, FieldRange::PlayerPortrait);
  Io.Field(S.CurrentPlot, FieldRange::CurrentPlot);
  Io.Field(S.PlotCount, FieldRange::PlotCount);
  Io.Field(S.InterestRate, FieldRange::InterestRate);
  Io.Field(S.DogAge, FieldRange::DogAge);
  Io.Field(S.FoodBuyPrice, FieldRange::FoodBuyPrice);
  Io.Field(S.FoodSellPrice, FieldRange::FoodSellPrice);
}

// The widest bound among these fields is 1000000000, which fits a signed 32-bit record with its
// limit of 2147483647. A bound raised above that limit would need a wider record.
template <typename TIo, typename TState>
void Other2Layout(TIo& Io, TState& S) {
  Io.Field(S.PlotPrice, FieldRange::PlotPrice);
  Io.Field(S.Year, FieldRange::Year);
  Io.Field(S.Food, FieldRange::Food);
  Io.Field(S.PriceIndex, FieldRange::PriceIndex);
  Io.Field(S.ElectricitySupply, FieldRange::ElectricitySupply);
  Io.Field(S.WaterSupply, FieldRange::WaterSupply);
}

// The plot shown is one of those owned.
template <typename TIo>
void CheckPlotShown(TIo& Io, const TGameState& S) {
  // Both fields may be within 1..255 and still disagree: with PlotCount 5, CurrentPlot 5 passes
  // and 6 is refused. The reader's Refuse blames the file, the checker's the state to be saved.
  if (S.PlotCount < S.CurrentPlot)
    Io.Refuse("PlotCount je " + IntToStr(S.PlotCount) + ", menší než CurrentPlot " + IntToStr(S.CurrentPlot));
}

}  // namespace

void CheckOther1File(const std::string& FileName, const TGameState& Source) {
  CheckRecordFile(FileName, [&](TRangeChecker& Io) {
    Other1Layout(Io, Source);
    CheckPlotShown(Io, Source);
  });
}

void CheckOther2File(const std::string& FileName, const TGameState& Source) {
  CheckRecordFile(FileName, [&](TRangeChecker& Io) { Other2Layout(Io, Source); });
}

void SaveOther1File(const std::string& FileName, const TGameState& Source) {
  WriteRecordFile(FileName, Other1Width, [&](TRecordWriter& Io) { Other1Layout(Io, Source); });
  WriteLog("Uloženo ostatní (1.část) do souboru " + LoggedFileName(FileName));
}

void LoadOther1File(const std::string& FileName, TGameState& Target) {
  // The comparison has to follow the layout, since before it Target still holds the plot numbers
  // from before the load.
  ReadRecordFile(FileName, Other1Width, Other1Records, [&](TRecordReader& Io) {
    Other1Layout(Io, Target);
    CheckPlotShown(Io, Target);
  });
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

// Lists the ranges of single fields only; the rule that ties PlotCount to CurrentPlot does not
// show in this list.
std::vector<const TFieldRange*> Other1FileFields() {
  return ListFields([](TFieldLister& Io) { Other1Layout(Io, State); });
}

std::vector<const TFieldRange*> Other2FileFields() {
  return ListFields([](TFieldLister& Io) { Other2Layout(Io, State); });
}
