// "buildings.sav": one ten-byte record per building in list order, the house first.
#include <array>

#include "platform/rtl.h"
#include "state/kinds.h"
#include "state/files/logged_names.h"
#include "state/log.h"
#include "state/files/save_progress.h"
#include "state/files/state_files/state_file_io.h"
#include "state/files/state_files/state_files.h"
#include "state/land/terrain.h"

namespace {

// Follows the struct, while Encode and Decode name each byte by hand: a member added to TBuilding
// changes the record length and needs a place in both.
constexpr size_t Width = sizeof(TBuilding);
// The whole list counts as twelve steps of the save progress, however long it is.
constexpr int ProgressSteps = 12;

using TRecordBytes = std::array<uint8_t, Width>;

// FreePlaces takes the last two bytes, low byte first: 300 is stored as 44, 1.
TRecordBytes Encode(const TBuilding& Building) {
  return {Building.Kind,
          Building.Stability,
          Building.ElectricityNeeded,
          Building.WaterNeeded,
          Building.StaffNeeded,
          Building.Tile,
          Building.Plot,
          0,  // reserved
          static_cast<uint8_t>(Building.FreePlaces & 0xFF),
          static_cast<uint8_t>(Building.FreePlaces >> 8)};
}

// Reverses Encode and needs Width readable bytes; byte 7, the reserved one, is skipped whatever it
// holds.
TBuilding Decode(const uint8_t* Bytes) {
  TBuilding Building;
  Building.Kind = Bytes[0];
  Building.Stability = Bytes[1];
  Building.ElectricityNeeded = Bytes[2];
  Building.WaterNeeded = Bytes[3];
  Building.StaffNeeded = Bytes[4];
  Building.Tile = Bytes[5];
  Building.Plot = Bytes[6];
  // The shift binds before the "or", so 44 and 1 give 44 | 256 = 300.
  Building.FreePlaces = static_cast<uint16_t>(Bytes[8] | Bytes[9] << 8);
  return Building;
}

// Whether each plot number lies within the plots owned is checked with the whole position.
template <typename TChecker>
void CheckBuilding(const TChecker& Checker, const TBuilding& Building) {
  // Checker is a TRangeChecker before a save and the TRecordReader during a load, so both hold a
  // building to the same ranges.
  Checker.CheckRange(Building.Kind, FieldRange::BuildingKind);
  Checker.CheckRange(Building.Stability, FieldRange::Stability);
  Checker.CheckRange(Building.Tile, FieldRange::Tile);
  Checker.CheckRange(Building.Plot, FieldRange::Plot);
}

}  // namespace

void CheckBuildingsFile(const std::string& FileName, const TGameState& Source) {
  const TRangeChecker Checker(FileName);
  // A load refuses a file without records, so an empty list must not be saved either.
  if (Source.Buildings.Count() == 0) Checker.Refuse("neobsahuje žádnou budovu");
  for (const TBuilding& Building : Source.Buildings) {
    CheckBuilding(Checker, Building);
    // With three plots owned, a building on plot 3 passes and one on plot 4 is refused.
    if (Building.Plot > Source.PlotCount)
      Checker.Refuse("budova stojí na pozemku č." + IntToStr(Building.Plot) + ", pozemků je " +
                     IntToStr(Source.PlotCount));
  }
}

void SaveBuildingsFile(const std::string& FileName, const TGameState& Source) {
  TTypedFile File(FileName, Width, TTypedFile::TMode::Write);
  // The array Encode returns lives until the end of this statement, long enough for WriteRecord to
  // use its pointer.
  for (const TBuilding& Building : Source.Buildings) File.WriteRecord(Encode(Building).data());
  File.Close();
  for (int Step = 0; Step < ProgressSteps; ++Step) StepSaveProgress();
  WriteLog("Uloženy budovy do souboru " + LoggedFileName(FileName));
}

void LoadBuildingsFile(const std::string& FileName, TGameState& Target) {
  TRecordReader Reader(FileName, Width, 0);
  if (Reader.Remaining() == 0) Reader.Refuse("neobsahuje žádnou budovu");
  // Records gather in a local list and reach Target only after the last one passes, so a refused
  // record leaves Target's buildings as they were.
  TBuildingList Buildings;
  Buildings.Create();
  while (Reader.Remaining() > 0) {
    const TBuilding Building = Decode(Reader.NextBytes());
    CheckBuilding(Reader, Building);
    Buildings.Append(Building);
  }
  Target.Buildings = std::move(Buildings);
  WriteLog("Nahrány budovy ze souboru " + FileName);
}
