// A whole game of quarter turns, from a new game to the end in year 50 (at most 200 quarters),
// with the player answering every box; reported as time per turn.
#include <benchmark/benchmark.h>

#include "platform/rtl.h"
#include "platform/scripted_host.h"
#include "state/config.h"
#include "state/game_state.h"
#include "support/fixed_clock.h"
#include "support/log_reader.h"
#include "support/temp_program_dir.h"
#include "support/new_game_state.h"
#include "support/windows/game_screen.h"
#include "turn/frame/guard.h"
#include "ui/main_window/form1.h"

namespace {

// Yes to every question, so that the staff's demands are met as they come.
class TAgreeingHost : public TScriptedHost {
 public:
  int MessageBox(const std::string& Text, const std::string& Caption, int Flags) override {
    if (IsYesNoBox(Flags)) QueueAnswer(IDYES);
    const int Answer = TScriptedHost::MessageBox(Text, Caption, Flags);
    Boxes.clear();
    return Answer;
  }
};

// A farm rich enough to last the fifty years, with staff that want more than they get.
void SetUpLongGame() {
  SetUpNewGameState();
  WriteFirstWorkingMap();
  State.Money = 50000000;
  State.EmployeeCount.Items = {40, 6, 6, 3};
  State.FreeWorkUnits.Items = {12, 2, 1, 0};
  State.EmployeeWageDemand.Items = {3000, 5000, 5500, 4200};
  State.PartyExists[ptGovernment] = 1;
  State.GovTaxRate = 10;
  State.Debt = 1000000;
  Config.ShowMinorEvents = 1;
}

void BM_WholeGameOfQuarterTurns(benchmark::State& Bench) {
  TTempProgramDir ProgramDir;
  TFixedClock Clock;
  TAgreeingHost Host;
  SetHost(&Host);
  TForm1 Window;
  Form1 = &Window;
  int64_t Turns = 0;
  for (auto _ : Bench) {
    Bench.PauseTiming();
    ClearLog();
    SetUpLongGame();
    ShowGameScreen(Window);
    RandSeed = 4242;
    Bench.ResumeTiming();
    for (int Quarter = 0; Quarter < 200 && GameIsRunning(); ++Quarter, ++Turns) Window.A1Execute(&Window);
  }
  Bench.counters["turns"] = benchmark::Counter(static_cast<double>(Turns), benchmark::Counter::kAvgIterations);
  Bench.counters["per_turn"] =
      benchmark::Counter(static_cast<double>(Turns), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Form1 = nullptr;
  SetHost(nullptr);
  Config = TConfig{};
}

}  // namespace

BENCHMARK(BM_WholeGameOfQuarterTurns)->Unit(benchmark::kMillisecond);
