// A whole saved position, as an archive of its files (tools/position_archive): a refused load
// leaves the game and every file under "Save" as they were; an accepted one takes over the game,
// saves and loads back as the same game, and a quarter of play on it keeps to the rules (the
// sanitizers watch its arithmetic). Under libFuzzer the inputs are mutated within each file's
// layout, so that most of them stay loadable.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "archive.h"
#include "game_harness.h"
#include "mutator.h"
#include "platform/files.h"
#include "state/files/position.h"
#include "state/game_state.h"
#include "turn/frame/quarter_turn.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static TGameHarness Harness;
  Harness.StartNewGame();
  Harness.MakeFolder("Save/Hra");
  for (const TArchivedFile& File : ParseArchive(Data, Size)) Harness.WriteFile("Save/Hra/" + ArchivedFileName(File.Code), File.Bytes);
  const std::string GameBefore = Harness.StateDigest();
  const auto FilesBefore = Harness.SavedEntries();

  if (!LoadGameFromSlot("Hra")) {
    if (Harness.StateDigest() != GameBefore) Broken("a refused load changed the game");
    if (Harness.SavedEntries() != FilesBefore) Broken("a refused load changed the files");
    return 0;
  }
  const std::string Loaded = Harness.StateDigest();
  if (!SaveGameToSlot("Znovu")) Broken("a loaded position could not be saved");
  if (!LoadGameFromSlot("Znovu")) Broken("a saved position could not be loaded");
  if (Harness.StateDigest() != Loaded) Broken("a load was not equal to its save");
  try {
    RunQuarterTurn();
  } catch (const EInOutError&) {
    // A file the turn reads may be missing from the fuzzed folder: the game reports it.
  }
  return 0;
}

#ifdef BRUMO_LIBFUZZER
extern "C" size_t LLVMFuzzerMutate(uint8_t* Data, size_t Size, size_t MaxSize);

namespace {

size_t Emit(const std::string& Bytes, uint8_t* Data, size_t Size, size_t MaxSize) {
  if (Bytes.size() > MaxSize) return Size;  // too large: the input stays as it was
  std::memcpy(Data, Bytes.data(), Bytes.size());
  return Bytes.size();
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* Data, size_t Size, size_t MaxSize, unsigned int Seed) {
  std::mt19937 Random(Seed);
  std::vector<TArchivedFile> Files = ParseArchive(Data, Size);
  MutatePosition(Files, Random, LLVMFuzzerMutate);
  return Emit(SerializeArchive(Files), Data, Size, MaxSize);
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* Data1, size_t Size1, const uint8_t* Data2, size_t Size2,
                                            uint8_t* Out, size_t MaxOutSize, unsigned int Seed) {
  std::mt19937 Random(Seed);
  std::vector<TArchivedFile> Files = ParseArchive(Data1, Size1);
  CrossPositions(Files, ParseArchive(Data2, Size2), Random);
  return Emit(SerializeArchive(Files), Out, 0, MaxOutSize);
}
#endif
