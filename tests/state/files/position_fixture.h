#pragma once
// Saved positions in tests: a game with something in every saved variable, a field-by-field
// comparison of two game states, and snapshots of the files under "Save".
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "support/state_fixture.h"

enum class TFields { Saved, Unsaved, All };

// Names of the fields of the kind asked for whose values differ. FatherInLawHelpLeft counts as
// unsaved; the terrain shown counts as saved (it is the map of the plot shown).
std::vector<std::string> FieldDifferences(const TGameState& A, const TGameState& B, TFields Kind);

// Array := First, First + 1, ...
template <typename TArray>
void FillFrom(TArray& Array, int First) {
  for (auto& Value : Array) Value = First++;
}

// One name of each kind that no position may have: empty, each forbidden character, a folder
// outside "Save", dots alone, a space or a dot at either end, control characters, and the working
// folder in several letter cases.
const std::vector<std::string>& ForbiddenPositionNames();
// Names that a folder saved before may have, but that no new position may take: they would not
// come back as typed, or would show as a blank line.
const std::vector<std::string>& NamesNoNewPositionMayHave();

// Names of all fields of the kind, in the state's order.
std::vector<std::string> FieldNames(TFields Kind);

// The 192 bytes of plot Plot of the game made with Seed.
std::string PlotMap(int Seed, int Plot);

// Relative path ("/" between parts) -> content of every file under Root.
std::map<std::string, std::string> FilesUnder(const std::filesystem::path& Root);

// A state test with "Save\Workdir" in its program folder.
class PositionTest : public StateTest {
 protected:
  void SetUp() override;

  // Fills every variable of State, saved or not, with values that depend on Seed (1 or 2): with
  // seed 1 each differs from a fresh state's, and each differs between the seeds (with at least
  // Seed + 1 plots). The working maps of plots 1..Plots get PlotMap(Seed, n). Plot Seed + 1 is
  // shown (or the last), its terrain that of its working map; every plot has buildings, the house
  // on plot 1.
  void MakeRichGame(int Seed, int Plots);

  // Everything under "Save".
  std::map<std::string, std::string> SavedFiles() const { return FilesUnder(ProgramDir.Path() / "Save"); }
  // The names directly in "Save", hidden ones too, sorted.
  std::vector<std::string> FolderEntriesOfSave() const;
};

// A game shown at plot 3 of 3 whose earlier state is saved as "Hra", then changed; the game and
// the files under "Save" as they then are.
class SavedPositionTest : public PositionTest {
 protected:
  void SetUp() override;

  TGameState GameBefore;
  std::map<std::string, std::string> FilesBefore;
};
