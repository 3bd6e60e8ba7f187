// A full redraw of the map view: 192 tiles and 30 buildings of the current plot, with its log
// lines, drawn to the recording backend and to the quiet one.
#include <benchmark/benchmark.h>

#include "platform/draw/recording_backend.h"
#include "platform/files.h"
#include "state/game_state.h"
#include "support/temp_program_dir.h"
#include "ui/main_window/form1.h"

namespace {

// Thirty buildings on the current plot: the house, ten large ones, seventeen small ones along the
// bottom row, a temple and the cottage.
void LayOutPlot() {
  State = TGameState{};
  State.CurrentPlot = 1;
  State.PriceIndex = 100;
  State.Religion = 3;
  State.Money = 300000;
  for (int Tile = 1; Tile <= 192; ++Tile) State.TerrainMap[Tile] = static_cast<uint8_t>(Tile % 34);
  State.Buildings.Create();
  State.Buildings.Append({25, 100, 0, 0, 0, 18, 1, 0, 0});
  for (int N = 0; N < 10; ++N)
    State.Buildings.Append({static_cast<uint8_t>(12 + N), 100, 0, 0, 0, static_cast<uint8_t>(21 + 3 * (N % 4) + 48 * (N / 4)), 1, 0, 0});
  for (int N = 0; N < 17; ++N)
    State.Buildings.Append({static_cast<uint8_t>(N % 11), 100, 0, 0, 0, static_cast<uint8_t>(177 + N % 16), 1, 0, 0});
  State.Buildings.Append({11, 100, 0, 0, 0, 1, 1, 0, 0});
  State.Buildings.Append({24, 100, 0, 0, 0, 16, 1, 0, 0});
}

void RunRedraw(benchmark::State& Run, TDrawBackend* Backend, TRecordingDrawBackend* Recording) {
  TTempProgramDir Folder;
  SetProgramDir(Folder.Path().string());
  LayOutPlot();
  TForm1 Form;
  Form.TabControl1.Show();
  Form.DXDraw1.SetBackend(Backend);
  for (auto _ : Run) {
    if (Recording) Recording->Clear();
    Form.ReDraw();
  }
  Run.counters["buildings"] = State.Buildings.Count();
  SetProgramDir("");
}

void BM_ReDrawRecorded(benchmark::State& Run) {
  TRecordingDrawBackend Recording;
  RunRedraw(Run, &Recording, &Recording);
}

void BM_ReDrawQuiet(benchmark::State& Run) { RunRedraw(Run, nullptr, nullptr); }

}  // namespace

BENCHMARK(BM_ReDrawRecorded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReDrawQuiet)->Unit(benchmark::kMicrosecond);
