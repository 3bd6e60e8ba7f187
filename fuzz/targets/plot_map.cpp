// A plot map of any bytes: one of 192 terrain codes or more bytes is read, and then writes back as
// it came; any other is refused whole and leaves the terrain as it was. Under libFuzzer most
// inputs are mutated tile by tile within the terrain codes, so that valid maps are the rule.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "game_harness.h"
#include "platform/files.h"
#include "state/game_state.h"
#include "state/land/map_file.h"
#include "state/land/terrain.h"

namespace {

bool IsValidMap(const uint8_t* Data, size_t Size) {
  return Size >= MapFileSize && std::all_of(Data, Data + MapFileSize, [](uint8_t Code) { return Code <= tcLastValid; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static TGameHarness Harness;
  Harness.StartNewGame();
  const std::string Bytes(reinterpret_cast<const char*>(Data), Size);
  Harness.WriteFile("Save/Workdir/Mapa1.sav", Bytes);
  const auto Before = State.TerrainMap;
  try {
    LoadMapFile(WorkingMapFileName(1));
  } catch (const EInOutError&) {
    if (IsValidMap(Data, Size)) Broken("a valid map was refused");
    if (State.TerrainMap.Items != Before.Items) Broken("a refused map changed the terrain");
    return 0;
  }
  if (!IsValidMap(Data, Size)) Broken("a map that is not valid was read");
  SaveMapFile(WorkingMapFileName(1), false);
  if (ReadFileBytes(WorkingMapFileName(1)) != std::vector<uint8_t>(Data, Data + MapFileSize))
    Broken("a read map did not write back as it came");
  return 0;
}

#ifdef BRUMO_LIBFUZZER
extern "C" size_t LLVMFuzzerMutate(uint8_t* Data, size_t Size, size_t MaxSize);

// Three in four mutations set a few tiles, a row or the whole map to terrain codes (now and then
// one past them) on a map of the file's size; the rest go to the byte mutator.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* Data, size_t Size, size_t MaxSize, unsigned int Seed) {
  std::mt19937 Random(Seed);
  const auto Pick = [&](int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(Random); };
  if (Pick(0, 3) == 0 || MaxSize < MapFileSize) return LLVMFuzzerMutate(Data, Size, MaxSize);
  for (size_t i = Size; i < MapFileSize; ++i) Data[i] = 0;
  Size = std::max(Size, MapFileSize);
  const int Tiles = Pick(0, 3) == 0 ? static_cast<int>(MapFileSize) : Pick(1, 12);
  const int First = Pick(0, MapFileSize - 1);
  for (int i = 0; i < Tiles; ++i)
    Data[(First + i * (Tiles > 12 ? 1 : Pick(1, 16))) % MapFileSize] =
        static_cast<uint8_t>(Pick(0, 31) == 0 ? tcLastValid + 1 : Pick(0, tcLastValid));
  return Size;
}
#endif
