// Saving a 10-plot position over an earlier one, and loading it back.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/files.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/files/position.h"
#include "support/fresh_state.h"
#include "support/temp_program_dir.h"

namespace {

// Both benchmarks build the same game in a fresh temporary folder before timing starts, then time
// one slot call per iteration on the global State. The saver rewrites the slot "Pozice" each time,
// so only its first iteration finds no earlier save there. The loader makes one untimed save
// first, so that it has a position to read.
constexpr int Plots = 10;
constexpr int BuildingsPerPlot = 12;

// A running game of ten plots with a dozen buildings on each and the whole story's news.
void MakeTenPlotGame(const TTempProgramDir& Dir) {
  Dir.MakeFolders("Save/Workdir");
  // Each working map is 192 bytes of one value, the plot number modulo 36: plot 7 is filled with
  // 7.
  for (int Plot = 1; Plot <= Plots; ++Plot)
    Dir.WriteRaw("Save/Workdir/Mapa" + std::to_string(Plot) + ".sav",
                 std::string(192, static_cast<char>(Plot % 36)));
  ResetGameState();
  State.PlotCount = Plots;
  State.CurrentPlot = 7;
  State.Season = ssSummer;
  State.Year = 20;
  State.PriceIndex = 190;
  State.PlayerName = "Jiří";
  State.CompanyName = "Statek";
  State.Buildings.Create();
  State.Buildings.Append({bkHouse, 100, 0, 0, 0, 18, 1, 0, 0});
  // Tiles run from 20 to 130 (i = 11 gives 20 + 110), within uint8_t; with the house the list
  // holds 121 buildings.
  for (int Plot = 1; Plot <= Plots; ++Plot)
    for (int i = 0; i < BuildingsPerPlot; ++i)
      State.Buildings.Append({uint8_t(i), 90, 0, 0, 0, uint8_t(20 + i * 10), uint8_t(Plot), 0, 40});
  for (int Topic = 0; Topic < NewsTopicCount; ++Topic) State.NewsLists[Topic] = {0, 1, 2, 3, 4};
}

// Arg 1: every file and folder of the save forced out to the disk, as the game saves; arg 0: the
// same save left to the system's cache, to weigh what the flushing costs.
void BM_SaveTenPlotPosition(benchmark::State& Bench) {
  TTempProgramDir Dir;
  MakeTenPlotGame(Dir);
  SetDiskFlushing(Bench.range(0) != 0);
  for (auto _ : Bench)
    if (!SaveGameToSlot("Pozice")) Bench.SkipWithError("save failed");
  SetDiskFlushing(true);
}

void BM_LoadTenPlotPosition(benchmark::State& Bench) {
  TTempProgramDir Dir;
  MakeTenPlotGame(Dir);
  if (!SaveGameToSlot("Pozice")) Bench.SkipWithError("save failed");
  for (auto _ : Bench)
    if (!LoadGameFromSlot("Pozice")) Bench.SkipWithError("load failed");
}

BENCHMARK(BM_SaveTenPlotPosition)->ArgName("flushed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadTenPlotPosition)->Unit(benchmark::kMicrosecond);

}  // namespace
