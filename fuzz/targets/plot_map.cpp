// A plot map of any bytes: refused whole, or read as terrain codes that write back as they came.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game_harness.h"
#include "platform/files.h"
#include "state/game_state.h"
#include "state/land/map_file.h"
#include "state/land/terrain.h"

// Puts the input in place of plot 1's working map in a new game and loads it. A load that throws
// EInOutError must leave the terrain untouched; one that succeeds has its codes checked and is
// saved over the same file for a byte comparison.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static TGameHarness Harness;
  Harness.StartNewGame();
  const std::string Bytes(reinterpret_cast<const char*>(Data), Size);
  Harness.WriteFile("Save/Workdir/Mapa1.sav", Bytes);
  const auto Before = State.TerrainMap;
  try {
    LoadMapFile(WorkingMapFileName(1));
  } catch (const EInOutError&) {
    if (State.TerrainMap.Items != Before.Items) Broken("a refused map changed the terrain");
    return 0;
  }
  for (uint8_t Code : State.TerrainMap)
    if (Code > tcLastValid) Broken("a map took a byte that is no terrain code");
  SaveMapFile(WorkingMapFileName(1), false);
  // Only the first MapFileSize bytes are compared, so this relies on shorter inputs having been
  // refused above.
  if (ReadFileBytes(WorkingMapFileName(1)) != std::vector<uint8_t>(Data, Data + MapFileSize))
    Broken("a read map did not write back as it came");
  return 0;
}
