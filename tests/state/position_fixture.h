#pragma once
// Saved positions in tests: a game with something in every saved variable, a field-by-field
// comparison of two game states, and snapshots of the files under "Save".
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state_fixture.h"

enum class TFields { Saved, Unsaved, All };

// Names of the fields of the kind asked for whose values differ. FatherInLawHelpLeft counts as
// unsaved; the terrain shown counts as saved (it is the map of the plot shown).
std::vector<std::string> FieldDifferences(const TGameState& A, const TGameState& B, TFields Kind);

// Array := First, First + 1, ...
template <typename TArray>
void FillFrom(TArray& Array, int First) {
  for (auto& Value : Array) Value = First++;
}

// The 192 bytes of plot Plot of the game made with Seed.
std::string PlotMap(int Seed, int Plot);

// Relative path ("/" between parts) -> content of every file under Root.
std::map<std::string, std::string> FilesUnder(const std::filesystem::path& Root);

// A state test with "Save\Workdir" in its program folder.
class PositionTest : public StateTest {
 protected:
  void SetUp() override;

  // Fills every variable of State, saved or not, with values that depend on Seed (1..3), and the
  // working maps of plots 1..Plots with PlotMap(Seed, n). Plot 2 is shown (plot 1 with one plot),
  // its terrain the same as its working map; every plot has buildings, the house on plot 1.
  void MakeRichGame(int Seed, int Plots);

  // Everything under "Save".
  std::map<std::string, std::string> SavedFiles() const { return FilesUnder(ProgramDir.Path() / "Save"); }
};
