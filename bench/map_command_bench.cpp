// ApplyMapCommand on a fixture plot, as a map click runs it (log writes included).
#include <benchmark/benchmark.h>

#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/map_command.h"
#include "support/fresh_state.h"
#include "support/temp_program_dir.h"

namespace {

// All grass, the house on tile 150 and a few small buildings, the new-game prices.
void PrepareFixturePlot() {
  ResetGameState();
  State.PriceIndex = 100;
  State.CurrentPlot = 1;
  State.PlotCount = 1;
  State.Religion = 1;
  State.SmallBuildingPrice.Items = {50000, 50000, 50000, 20000, 20000, 20000,
                                    200000, 200000, 100000, 100000, 50000, 500000};
  State.LargeBuildingPrice.Items = {450000, 450000, 450000, 180000, 180000, 180000,
                                    1800000, 1800000, 900000, 900000, 400000, 4000000};
  State.Buildings.Create();
  State.Buildings.Append(TBuilding{bkHouse, 100, 0, 0, 0, 150, 1, 0, 0});
  for (uint8_t Tile : {20, 40, 60, 80, 120, 170})
    State.Buildings.Append(TBuilding{bkHenHouse, 100, 0, 0, 0, Tile, 1, 0, 50});
}

// Runs Command on Tile again and again, bringing the block, the list and the money back first.
void RunCommand(benchmark::State& Bench, uint8_t Command, uint8_t Tile, uint8_t Centre) {
  TTempProgramDir Dir;
  PrepareFixturePlot();
  State.TerrainMap[Tile] = Centre;
  const TGameState Start = State;
  for (auto _ : Bench) {
    for (int Offset : {-17, -16, -15, -1, 0, 1, 15, 16, 17})
      State.TerrainMap[Tile + Offset] = Start.TerrainMap[Tile + Offset];
    if (State.Buildings.Count() != Start.Buildings.Count()) State.Buildings = Start.Buildings;
    State.MapCommand = Command;
    ApplyMapCommand(Tile);
  }
}

void BM_IrrigateGrass(benchmark::State& Bench) { RunCommand(Bench, 3, 100, 0); }
void BM_GrassOverShore(benchmark::State& Bench) { RunCommand(Bench, 1, 100, 21); }
void BM_BuildSmallHenHouse(benchmark::State& Bench) { RunCommand(Bench, 9, 100, 0); }
void BM_BuildLargeHenHouse(benchmark::State& Bench) { RunCommand(Bench, 21, 100, 0); }
void BM_RefusedSmallBuildingOnWater(benchmark::State& Bench) { RunCommand(Bench, 5, 100, 4); }

BENCHMARK(BM_IrrigateGrass);
BENCHMARK(BM_GrassOverShore);
BENCHMARK(BM_BuildSmallHenHouse);
BENCHMARK(BM_BuildLargeHenHouse);
BENCHMARK(BM_RefusedSmallBuildingOnWater);

}  // namespace
