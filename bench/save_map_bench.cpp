// A full save of the plot maps of a 20-plot farm into a position folder.
#include <benchmark/benchmark.h>

#include <string>

#include "state/game_state.h"
#include "state/land/map_file.h"
#include "support/fresh_state.h"
#include "support/temp_program_dir.h"

namespace {

void BM_FullSaveOf20Plots(benchmark::State& Bench) {
  constexpr int Plots = 20;
  TTempProgramDir Dir;
  Dir.MakeFolders("Save/Workdir");
  Dir.MakeFolders("Save/Pozice");
  for (int Plot = 1; Plot <= Plots; ++Plot)
    Dir.WriteRaw("Save/Workdir/Mapa" + std::to_string(Plot) + ".sav",
                 std::string(192, static_cast<char>(Plot % 36)));
  ResetGameState();
  State.PlotCount = Plots;
  State.CurrentPlot = 7;
  for (auto _ : Bench) SaveMapFile("Save\\Pozice\\mapa", true);
  Bench.SetItemsProcessed(Bench.iterations() * Plots);
}

BENCHMARK(BM_FullSaveOf20Plots)->Unit(benchmark::kMicrosecond);

}  // namespace
