// The other tab's two heavy commands on a running game's window: "Opravit vše" on a farm of 300
// buildings (one repair and one screen refresh per building), beside a single refresh of the same
// screen; and selling plot 2 of twenty plots (eighteen maps moved down).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/files.h"
#include "platform/host.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "agreeing_host.h"
#include "support/fixed_clock.h"
#include "support/log_reader.h"
#include "support/temp_program_dir.h"
#include "ui/main_window/form1.h"
#include "ui/screen.h"

namespace {

constexpr int Plots = 20;
constexpr int FarmBuildings = 300;


// A running game shown on the other tab: twenty plots with their working maps and 300 buildings
// spread over plots 1 and 3..20 (plot 2 stays empty, so it can be sold).
class TOtherTabGame {
 public:
  TOtherTabGame() {
    Form1 = &Window;
    SetHost(&Host);
    SetProgramDir(Folder.Path().string());
    Folder.MakeFolders("Save/Workdir");
    Folder.MakeFolders("Bmp/Menu");
    for (const char* Picture : {"pozemekk", "pozemekp", "darovat", "noviny", "jidlo", "opravitvse", "statici"})
      Folder.WriteRaw(std::string("Bmp/Menu/") + Picture + ".bmp", "x");
    State = TGameState{};
    State.PriceIndex = 100;
    State.Money = 1000000000;
    State.Year = 3;
    State.Season = ssSpring;
    State.PlotPrice = 2500000;
    State.Buildings.Create();
    State.Buildings.Append({bkHouse, 100, 0, 0, 0, 18, 1, 0, 0});
    for (int N = 1; N < FarmBuildings; ++N) {
      const uint8_t Plot = static_cast<uint8_t>(N % (Plots - 1) == 0 ? 1 : 2 + N % (Plots - 1));
      State.Buildings.Append({static_cast<uint8_t>(N % 24), 100, 0, 0, 0, static_cast<uint8_t>(1 + N % 192), Plot, 0, 0});
    }
    ResetPlots();
    Window.GroupBox1.Show();
    Window.TabControl1.Show();
    Window.StatusBar1.Show();
    Window.TabControl1.SetTabIndex(5);
    RefreshScreen();
  }
  ~TOtherTabGame() {
    Form1 = nullptr;
    SetProgramDir("");
    SetHost(nullptr);
  }
  void ResetPlots() {
    State.PlotCount = Plots;
    State.CurrentPlot = 2;
    for (int Plot = 1; Plot <= Plots; ++Plot)
      Folder.WriteRaw("Save/Workdir/Mapa" + std::to_string(Plot) + ".sav", std::string(192, static_cast<char>(Plot)));
  }
  // Damage of every kind: 10, 35, 60, 85 and sound.
  void DamageBuildings() {
    for (int32_t Index = 0; Index < State.Buildings.Count(); ++Index)
      State.Buildings[Index].Stability = static_cast<uint8_t>(Index % 5 == 4 ? 100 : 10 + 25 * (Index % 5));
  }

  TTempProgramDir Folder;
  TFixedClock Clock;
  TAgreeingHost Host;
  TForm1 Window;
};

void BM_RepairEverything(benchmark::State& Bench) {
  TOtherTabGame Game;
  State.InspectionDone = 1;
  for (auto _ : Bench) {
    Bench.PauseTiming();
    Game.DamageBuildings();
    ClearLog();
    RefreshScreen();
    Bench.ResumeTiming();
    Game.Window.SpeedButton14.Click();
  }
  Bench.counters["buildings"] = State.Buildings.Count();
}

void BM_OneRefreshOfTheSameScreen(benchmark::State& Bench) {
  TOtherTabGame Game;
  State.InspectionDone = 1;
  for (auto _ : Bench) {
    Bench.PauseTiming();
    ClearLog();
    Bench.ResumeTiming();
    RefreshScreen();
  }
}

void BM_SellPlotTwoOfTwenty(benchmark::State& Bench) {
  TOtherTabGame Game;
  for (auto _ : Bench) {
    Bench.PauseTiming();
    Game.ResetPlots();
    for (int32_t Index = 1; Index < State.Buildings.Count(); ++Index)
      State.Buildings[Index].Plot = static_cast<uint8_t>(Index % (Plots - 1) == 0 ? 1 : 2 + Index % (Plots - 1));
    ClearLog();
    RefreshScreen();
    Bench.ResumeTiming();
    Game.Window.SpeedButton10.Click();
  }
}

}  // namespace

BENCHMARK(BM_RepairEverything)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneRefreshOfTheSameScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SellPlotTwoOfTwenty)->Unit(benchmark::kMillisecond);
