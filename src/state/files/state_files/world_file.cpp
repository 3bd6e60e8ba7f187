// "world.sav": 37 bytes of story stages, rates, party popularity and world flags.
#include "state/files/logged_names.h"
#include "state/log.h"
#include "state/files/state_files/state_file_io.h"
#include "state/files/state_files/state_files.h"

namespace {

constexpr size_t Width = 1;
// Sixteen values (6 single fields, 8 popularities, 2 more) and 21 flags (6 dating places, 1, 7
// parties, 7 singles) make 37; a field added to Layout must be counted here too.
constexpr size_t Records = 37;

// The call order is the byte order for saving, checking, loading and listing alike, so moving a
// line changes what the bytes of existing saves mean.
template <typename TIo, typename TState>
void Layout(TIo& Io, TState& S) {
  // Bytes 0..15 as they are.
  Io.Field(S.StoryFlag1, FieldRange::StoryFlag1);
  Io.Field(S.RussiaStoryStage, FieldRange::RussiaStoryStage);
  Io.Field(S.EfsTaxRate, FieldRange::EfsTaxRate);
  Io.Field(S.GovTaxRate, FieldRange::GovTaxRate);
  Io.Field(S.UsaStoryStage, FieldRange::UsaStoryStage);
  Io.Field(S.SanStoryStage, FieldRange::SanStoryStage);
  // Takes bytes 6..13, as party 0 has a popularity too.
  Io.Fields(S.PartyPopularity, FieldRange::PartyPopularity);
  Io.Field(S.KostejVisits, FieldRange::KostejVisits);
  Io.Field(S.EfsSubsidy, FieldRange::EfsSubsidy);
  // Bytes 16..36 are flags.
  for (auto& Flag : S.DatingPlaceOpen) Io.NonZeroFlag(Flag);
  // Byte 22: the dating places before it fill 16..21, one byte for each of places 2..7.
  Io.NonZeroFlag(S.StoryFlag11);
  // Bytes 23..29 for parties 1..7; party 0 has no flag, so this array is one shorter than
  // PartyPopularity.
  for (auto& Flag : S.PartyExists) Io.NonZeroFlag(Flag);
  Io.NonZeroFlag(S.EfsMember);
  Io.NonZeroFlag(S.KostejBanished);
  Io.NonZeroFlag(S.IljaRefused);
  Io.NonZeroFlag(S.HasMasterpiece);
  Io.NonZeroFlag(S.BabaJagaPresent);
  Io.NonZeroFlag(S.InspectionDone);
  Io.NonZeroFlag(S.AdviserPost);
}

}  // namespace

void SaveWorldFile(const std::string& FileName, const TGameState& Source) {
  WriteRecordFile(FileName, Width, [&](TRecordWriter& Io) { Layout(Io, Source); });
  WriteLog("Uložen příběh do souboru " + LoggedFileName(FileName));
}

void CheckWorldFile(const std::string& FileName, const TGameState& Source) {
  CheckRecordFile(FileName, [&](TRangeChecker& Io) { Layout(Io, Source); });
}

void LoadWorldFile(const std::string& FileName, TGameState& Target) {
  ReadRecordFile(FileName, Width, Records, [&](TRecordReader& Io) { Layout(Io, Target); });
  WriteLog("Nahrán příběh ze souboru " + FileName);
}

std::vector<const TFieldRange*> WorldFileFields() {
  return ListFields([](TFieldLister& Io) { Layout(Io, State); });
}
