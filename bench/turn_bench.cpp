// A whole game of quarter turns, from a new game to the end in year 50 (at most 200 quarters),
// with the player answering every box, in a program folder with the game's data; reported as time
// and log lines per turn, on the new game's farm and on a large one. Beside it, what those log
// lines cost alone: one open, append and close each, as the log must write them.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/files.h"
#include "platform/rtl.h"
#include "state/config.h"
#include "state/buildings/registry.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/land/map_file.h"
#include "agreeing_host.h"
#include "game_data_folder.h"
#include "long_game.h"
#include "support/fixed_clock.h"
#include "support/log_reader.h"
#include "support/temp_program_dir.h"
#include "support/new_game_state.h"
#include "support/windows/game_screen.h"
#include "turn/frame/guard.h"
#include "ui/main_window/form1.h"

namespace {

// Some sixty buildings over three plots, worn from uneven stabilities: as the years go by they
// fall with their messages, rubble and plot switches, and the dormitories and the house are
// repaired. The new game's five stand on plot 1; the rest are empty, on inner tiles.
void SetUpLargeFarm() {
  SetUpLongGame();
  State.PlotCount = 3;
  for (uint8_t Plot = 2; Plot <= 3; ++Plot) SaveMapFile(WorkingMapFileName(Plot), false);
  int Made = 0;
  for (uint8_t Plot = 1; Plot <= 3; ++Plot)
    for (int Row = Plot == 1 ? 4 : 1; Row <= 10; Row += 3)
      for (int Column = 1; Column <= 13; Column += 3, ++Made) {
        const uint8_t Small = static_cast<uint8_t>(Made % 12);
        const uint8_t Kind = Made % 3 == 0 ? Small + LargeKindOffset : Small;
        const int32_t Places = SmallCapacity(Kind) * (IsLargeKind(Kind) ? LargeCapacityFactor : 1);
        AddBuilding(Kind, static_cast<uint8_t>(10 + Made * 37 % 90), 0, 0, 0, static_cast<uint8_t>(Row * 16 + Column + 1),
                    Plot, static_cast<uint16_t>(Places));
      }
}

using TFarmSetUp = void (*)();

int64_t LinesInLog() {
  std::ifstream Log(LogFileName, std::ios::binary);
  return std::count(std::istreambuf_iterator<char>(Log), std::istreambuf_iterator<char>(), '\n');
}

void RunWholeGames(benchmark::State& Bench, TFarmSetUp SetUpFarm) {
  TGameDataFolder ProgramDir;
  TFixedClock Clock;
  TAgreeingHost Host;
  SetHost(&Host);
  // The side panel makes the program folder current again: it must be this one, where the
  // working plot maps are.
  SetProgramDir(ProgramDir.Path().string());
  TForm1 Window;
  Form1 = &Window;
  int64_t Turns = 0;
  int64_t LogLines = 0;
  for (auto _ : Bench) {
    Bench.PauseTiming();
    ClearLog();
    SetUpFarm();
    ShowGameScreen(Window);
    RandSeed = 4242;
    const int64_t LinesBefore = LinesInLog();
    Bench.ResumeTiming();
    for (int Quarter = 0; Quarter < 200 && GameIsRunning(); ++Quarter, ++Turns) Window.A1Execute(&Window);
    Bench.PauseTiming();
    LogLines += LinesInLog() - LinesBefore;
    Bench.ResumeTiming();
  }
  Bench.counters["turns"] = benchmark::Counter(static_cast<double>(Turns), benchmark::Counter::kAvgIterations);
  Bench.counters["log_lines_per_turn"] = static_cast<double>(LogLines) / static_cast<double>(std::max<int64_t>(Turns, 1));
  Bench.counters["per_turn"] =
      benchmark::Counter(static_cast<double>(Turns), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Form1 = nullptr;
  SetProgramDir("");
  SetHost(nullptr);
  Config = TConfig{};
}

// One log line of a turn's length, written with nothing but the open, append and close it needs.
void BM_BareLogLine(benchmark::State& Bench) {
  TTempProgramDir ProgramDir;
  const std::string Line = "07:05:09: Stavba ubytovny dokoncena na pozemku 3\r\n";
  for (auto _ : Bench) {
    const int File = ::open(LogFileName, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (File < 0 || ::write(File, Line.data(), Line.size()) != static_cast<ssize_t>(Line.size())) Bench.SkipWithError("write failed");
    if (File >= 0) ::close(File);
  }
}

// The same line through the game's own log (time, encoding, the resolved name kept): what the
// log path adds to the bare calls.
void BM_GameLogLine(benchmark::State& Bench) {
  TTempProgramDir ProgramDir;
  TFixedClock Clock;
  ClearLog();
  for (auto _ : Bench) WriteLog("Stavba ubytovny dokončena na pozemku 3");
}

void BM_WholeGameOfQuarterTurns(benchmark::State& Bench) { RunWholeGames(Bench, SetUpLongGame); }
void BM_WholeGameOnALargeFarm(benchmark::State& Bench) { RunWholeGames(Bench, SetUpLargeFarm); }

}  // namespace

BENCHMARK(BM_BareLogLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameLogLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeGameOfQuarterTurns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeGameOnALargeFarm)->Unit(benchmark::kMillisecond);
