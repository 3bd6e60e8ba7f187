// "family.sav": 45 bytes, the partner and the five child slots (names are in "children.sav").
#include "state/kinds.h"
#include "state/files/logged_names.h"
#include "state/log.h"
#include "state/files/state_files/state_file_io.h"
#include "state/files/state_files/state_files.h"

namespace {

constexpr size_t Width = 1;
constexpr size_t Records = 45;
constexpr int ChildSlots = 5;

template <typename TIo, typename TState>
void Layout(TIo& Io, TState& S) {
  Io.Ranged(S.PartnerStatus, psSingle, psWife, "PartnerStatus");
  Io.Value(S.PartnerPortrait);
  Io.Value(S.PartnerIntelligence);
  Io.Value(S.PartnerBeauty);
  Io.Value(S.PartnerLivingStandard);
  Io.Ranged(S.Pregnancy, 0, 4, "Pregnancy");
  Io.Ranged(S.PartnerFertility, 0, 2, "PartnerFertility");
  Io.Ranged(S.ChildCount, 0, ChildSlots, "ChildCount");
  Io.Value(S.RelativesHelpLeft);
  Io.Values(S.ChildAge);
  Io.RangedValues(S.ChildBirthSeason, 0, ssWinter, "ChildBirthSeason");  // 0 in a free slot
  Io.Value(S.PartnerPopularity);
  Io.Values(S.ChildPopularity);
  Io.OneFlags(S.ChildIsMale);
  Io.OneFlags(S.ChildMarried);
  Io.Values(S.ChildHelpLeft);
  Io.Values(S.ChildLivingStandard);
}

}  // namespace

void SaveFamilyFile(const std::string& FileName, const TGameState& Source) {
  WriteRecordFile(FileName, Width, [&](TRecordWriter& Io) { Layout(Io, Source); });
  WriteLog("Uložena rodina do souboru " + LoggedFileName(FileName));
}

void LoadFamilyFile(const std::string& FileName, TGameState& Target) {
  ReadRecordFile(FileName, Width, Records, [&](TRecordReader& Io) { Layout(Io, Target); });
  WriteLog("Nahrána rodina ze souboru " + FileName);
}
