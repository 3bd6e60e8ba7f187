#include "state/files/maps.h"

#include "platform/files.h"
#include "platform/name_match.h"
#include "platform/rtl.h"
#include "state/log.h"
#include "state/files/folder.h"
#include "state/files/state_files/state_file_io.h"

namespace {

constexpr const char* WorkingFolder = "Save\\Workdir";
// Beside the working folder, never listed as a position (a position name cannot begin with a dot).
constexpr const char* StagedFolder = "Save\\.Workdir.nove";

std::string MapName(int Plot) { return "Mapa" + IntToStr(Plot) + ".sav"; }

bool IsReplacedMap(const std::string& Name, size_t Plots) {
  for (size_t Plot = 1; Plot <= Plots; ++Plot)
    if (FoldCase(Name) == FoldCase(MapName(static_cast<int>(Plot)))) return true;
  return false;
}

// The working folder as the load leaves it: the new maps, and whatever else lay there (the maps of
// higher plots of an earlier game stay) but the leftovers of a map write cut short.
void StageWorkingFolder(const std::vector<TMapBytes>& Maps) {
  RemoveLeftover(StagedFolder);
  CreateDir(StagedFolder);
  const TFreshFolder Fresh(StagedFolder);
  const std::string Staged = std::string(StagedFolder) + "\\";
  for (size_t i = 0; i < Maps.size(); ++i)
    WriteFileBytes(Staged + MapName(static_cast<int>(i + 1)), {Maps[i].begin(), Maps[i].end()});
  const std::string Working = std::string(WorkingFolder) + "\\";
  for (const TSearchRec& Found : ListFolder(Working + "*", faArchive))
    if (!IsReplacedMap(Found.Name, Maps.size()) && !Found.Name.ends_with(".new"))
      WriteFileBytes(Staged + Found.Name, ReadFileBytes(Working + Found.Name));
}

void RemoveQuietly(const std::string& Folder, const char* What) {
  try {
    RemoveLeftover(Folder);
  } catch (const EInOutError& Error) {
    WriteLog(std::string(What) + Error.what());
  }
}

}  // namespace

TMapBytes ReadPositionMap(const std::string& FileName) {
  // A saved map is written whole, so any other size means a damaged position.
  const size_t Size = ReadFileBytes(FileName).size();
  if (Size != MapFileSize)
    RefuseStateFile(FileName, "velikost " + IntToStr(Size) + " B místo " + IntToStr(MapFileSize) + " B");
  const TMapBytes Map = ReadMapBytes(FileName);
  LogMapLoaded(FileName);
  return Map;
}

void ReplaceWorkingMaps(const std::vector<TMapBytes>& Maps) {
  try {
    StageWorkingFolder(Maps);
    ExchangePaths(StagedFolder, WorkingFolder);
  } catch (const EInOutError&) {
    RemoveQuietly(StagedFolder, "Rozpracovaný pracovní adresář se nepodařilo odstranit: ");
    throw;
  }
  // The new maps stand; the old working folder now lies under the staged name.
  RemoveQuietly(StagedFolder, "Původní pracovní adresář se nepodařilo odstranit: ");
  for (size_t i = 0; i < Maps.size(); ++i) LogMapSaved(WorkingMapFileName(static_cast<int>(i + 1)), false);
}
