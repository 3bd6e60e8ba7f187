// A whole saved position of any bytes, cut into its files: a refused load leaves the game and
// every file under "Save" as they were; an accepted one saves and loads back as the same game,
// and a quarter of play on it keeps to the rules (the sanitizers watch its arithmetic).
//
// Input: records of one byte naming the file (its value modulo 15: the eleven state files in
// their order, then the maps of plots 1 to 4), two bytes of length (little-endian) and the bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game_harness.h"
#include "platform/files.h"
#include "state/files/position.h"
#include "state/files/state_files/state_files.h"
#include "state/game_state.h"
#include "turn/frame/quarter_turn.h"

namespace {

std::string PositionFileName(uint8_t Code) {
  const int Index = Code % (StateFileCount + 4);
  if (Index < StateFileCount) return StateFiles[Index].Name;
  return "mapa" + std::to_string(Index - StateFileCount + 1) + ".sav";
}

void WritePosition(TGameHarness& Harness, const uint8_t* Data, size_t Size) {
  Harness.MakeFolder("Save/Hra");
  for (size_t Pos = 0; Pos + 3 <= Size;) {
    const std::string Name = PositionFileName(Data[Pos]);
    const size_t Length = std::min<size_t>(Data[Pos + 1] | Data[Pos + 2] << 8, Size - Pos - 3);
    Harness.WriteFile("Save/Hra/" + Name, std::string(reinterpret_cast<const char*>(Data + Pos + 3), Length));
    Pos += 3 + Length;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static TGameHarness Harness;
  Harness.StartNewGame();
  WritePosition(Harness, Data, Size);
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
