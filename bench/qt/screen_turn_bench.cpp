// The quarter turn as the player sees it: the main window on screen (the offscreen platform's
// backing store), every change painted before the next turn; beside it one full redraw of the
// map on that screen. Against the headless turn of brumo_bench plus that redraw; the same turn
// without a screen runs here too, as a control in one program. A map that looks as before is not
// drawn again, and one that changed in a few tiles only there: the full redraw changes every tile
// before each frame, and two variants of the turn change one tile or every tile each quarter.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "../agreeing_host.h"
#include "../game_data_folder.h"
#include "../long_game.h"
#include "platform/files.h"
#include "platform/rtl.h"
#include "qt/windows.h"
#include "state/config.h"
#include "state/game_state.h"
#include "state/land/terrain.h"
#include "support/fixed_clock.h"
#include "support/log_reader.h"
#include "turn/frame/guard.h"
#include "support/new_game_state.h"
#include "support/windows/game_screen.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/screen_stages.h"

namespace {

QApplication& OffscreenApplication() {
  static int Count = 1;
  static char Name[] = "brumo_qt_bench";
  static char* Arguments[] = {Name, nullptr};
  static std::unique_ptr<QApplication> App = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(Count, Arguments);
  }();
  return *App;
}

// The main window with the game screen up, in a program folder with the game's data.
class TScreenGame {
 public:
  // Without a screen the window has no widgets: the headless turn, in this same program.
  explicit TScreenGame(bool OnScreen = true) {
    OffscreenApplication();
    SetHost(&Host_);
    SetProgramDir(Folder_.Path().string());
    Form1 = &Window;
    if (!OnScreen) return;
    Windows_.Attach(Window);
    Window.Show();
  }
  ~TScreenGame() {
    Windows_.Clear();
    Form1 = nullptr;
    SetProgramDir("");
    SetHost(nullptr);
    Config = TConfig{};
  }
  void NewGame() {
    ClearLog();
    SetUpLongGame();
    ShowGameScreen(Window);
    // The window a started game has: on a smaller one Qt would clip the map and the side panel
    // away and paint nothing of them.
    Window.SetScreenSize(GameScreenWidth, GameScreenHeight);
    RandSeed = 4242;
    Paint();
  }
  static void Paint() { QCoreApplication::processEvents(); }

  TForm1 Window;

 private:
  TGameDataFolder Folder_;
  TFixedClock Clock_;
  TAgreeingHost Host_;
  TQtWindows Windows_;
};

// Tiles of the current plot, each turned to its neighbour in the terrain sheet and back.
void ChangeATile() { State.TerrainMap[1] ^= 1; }
void ChangeEveryTile() {
  for (int Tile = 1; Tile <= MapColumns * MapRows; ++Tile) State.TerrainMap[Tile] ^= 1;
}

enum class TMapInTurns { AsTheGameLeavesIt, ATileChangedEachQuarter, EveryTileChangedEachQuarter };

void RunQuarterTurns(benchmark::State& Bench, bool OnScreen, TMapInTurns Map = TMapInTurns::AsTheGameLeavesIt) {
  TScreenGame Game(OnScreen);
  int64_t Turns = 0;
  for (auto _ : Bench) {
    Bench.PauseTiming();
    Game.NewGame();
    Bench.ResumeTiming();
    for (int Quarter = 0; Quarter < 200 && GameIsRunning(); ++Quarter, ++Turns) {
      if (Map == TMapInTurns::ATileChangedEachQuarter) ChangeATile();
      if (Map == TMapInTurns::EveryTileChangedEachQuarter) ChangeEveryTile();
      Game.Window.A1Execute(&Game.Window);
      TScreenGame::Paint();
    }
  }
  Bench.counters["turns"] = benchmark::Counter(static_cast<double>(Turns), benchmark::Counter::kAvgIterations);
  Bench.counters["per_turn"] =
      benchmark::Counter(static_cast<double>(Turns), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_QuarterTurnOnScreen(benchmark::State& Bench) { RunQuarterTurns(Bench, true); }
void BM_QuarterTurnOnScreenATileChanged(benchmark::State& Bench) {
  RunQuarterTurns(Bench, true, TMapInTurns::ATileChangedEachQuarter);
}
void BM_QuarterTurnOnScreenEveryTileChanged(benchmark::State& Bench) {
  RunQuarterTurns(Bench, true, TMapInTurns::EveryTileChangedEachQuarter);
}
void BM_QuarterTurnWithoutScreen(benchmark::State& Bench) { RunQuarterTurns(Bench, false); }

void BM_FullReDrawOnScreen(benchmark::State& Bench) {
  TScreenGame Game;
  Game.NewGame();
  for (auto _ : Bench) {
    ChangeEveryTile();
    Game.Window.ReDraw();
    TScreenGame::Paint();
  }
}

}  // namespace

BENCHMARK(BM_QuarterTurnOnScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuarterTurnOnScreenATileChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuarterTurnOnScreenEveryTileChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuarterTurnWithoutScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullReDrawOnScreen)->Unit(benchmark::kMicrosecond);
