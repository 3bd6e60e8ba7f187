#include "state/files/maps.h"

#include <exception>
#include <system_error>

#include "platform/files.h"
#include "platform/rtl.h"
#include "state/log.h"
#include "state/files/folder.h"
#include "state/files/state_files/state_file_io.h"

namespace {

std::string TemporaryWorkingMapName(int Plot) { return "Save\\Workdir\\.Mapa" + IntToStr(Plot) + ".new"; }

void RemoveTemporaryMaps(size_t Count) {
  for (size_t Plot = 1; Plot <= Count; ++Plot) {
    const std::string FileName = TemporaryWorkingMapName(static_cast<int>(Plot));
    std::error_code Ignored;
    std::filesystem::remove(ResolvePath(FileName), Ignored);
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
    for (size_t i = 0; i < Maps.size(); ++i)
      WriteFileBytes(TemporaryWorkingMapName(static_cast<int>(i + 1)), {Maps[i].begin(), Maps[i].end()});
  } catch (const EInOutError&) {
    RemoveTemporaryMaps(Maps.size());
    throw;
  }
  for (size_t i = 0; i < Maps.size(); ++i) {
    const int Plot = static_cast<int>(i + 1);
    RenameFile(TemporaryWorkingMapName(Plot), WorkingMapFileName(Plot));
    LogMapSaved(WorkingMapFileName(Plot), false);
  }
}
