// "family.sav": 45 bytes, the partner and the five child slots (names are in "children.sav").
#include "state/kinds.h"
#include "state/files/logged_names.h"
#include "state/log.h"
#include "state/files/state_files/state_file_io.h"
#include "state/files/state_files/state_files.h"

namespace {

constexpr size_t Width = 1;
// Ten single fields and seven arrays of five child slots: 10 + 7 * 5 = 45. A change to the layout
// must change this number too, or the reader refuses the size of a newly saved file.
constexpr size_t Records = 45;

// The order of these calls is the byte order of the file. Swapping two lines keeps the size at 45,
// so a file saved with the old order would still pass the size check and load into the wrong
// fields.
template <typename TIo, typename TState>
void Layout(TIo& Io, TState& S) {
  Io.Field(S.PartnerStatus, FieldRange::PartnerStatus);
  Io.Field(S.PartnerPortrait, FieldRange::PartnerPortrait);
  Io.Field(S.PartnerIntelligence, FieldRange::PartnerIntelligence);
  Io.Field(S.PartnerBeauty, FieldRange::PartnerBeauty);
  Io.Field(S.PartnerLivingStandard, FieldRange::PartnerLivingStandard);
  Io.Field(S.Pregnancy, FieldRange::Pregnancy);
  Io.Field(S.PartnerFertility, FieldRange::PartnerFertility);
  Io.Field(S.ChildCount, FieldRange::ChildCount);
  Io.Field(S.RelativesHelpLeft, FieldRange::RelativesHelpLeft);
  Io.Fields(S.ChildAge, FieldRange::ChildAge);
  Io.Fields(S.ChildBirthSeason, FieldRange::ChildBirthSeason);  // 0 in a free slot
  Io.Field(S.PartnerPopularity, FieldRange::PartnerPopularity);
  Io.Fields(S.ChildPopularity, FieldRange::ChildPopularity);
  // Flags have no range: the reader turns a byte other than 1 into 0 instead of refusing it.
  Io.OneFlags(S.ChildIsMale);
  Io.OneFlags(S.ChildMarried);
  Io.Fields(S.ChildHelpLeft, FieldRange::ChildHelpLeft);
  Io.Fields(S.ChildLivingStandard, FieldRange::ChildLivingStandard);
}

}  // namespace

void SaveFamilyFile(const std::string& FileName, const TGameState& Source) {
  WriteRecordFile(FileName, Width, [&](TRecordWriter& Io) { Layout(Io, Source); });
  WriteLog("Uložena rodina do souboru " + LoggedFileName(FileName));
}

void CheckFamilyFile(const std::string& FileName, const TGameState& Source) {
  CheckRecordFile(FileName, [&](TRangeChecker& Io) { Layout(Io, Source); });
}

void LoadFamilyFile(const std::string& FileName, TGameState& Target) {
  ReadRecordFile(FileName, Width, Records, [&](TRecordReader& Io) { Layout(Io, Target); });
  WriteLog("Nahrána rodina ze souboru " + FileName);
}

std::vector<const TFieldRange*> FamilyFileFields() {
  // The values in State play no part; the lister keeps pointers to the ranges, with null for the
  // ten flag records.
  return ListFields([](TFieldLister& Io) { Layout(Io, State); });
}
