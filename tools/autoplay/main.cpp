// autoplay [games=1] [first seed=1] [inputs per quarter=6] [keep-alive] [last year=50]: plays the
// games and prints the figures and the endings by cause; a broken promise is reported with its
// game's seed and the next game goes on, a hang ends the run; either gives a non-zero status.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "autoplay.h"

int main(int Count, char** Arguments) {
  TAutoplayOptions Options;
  if (Count > 1) Options.Games = std::atoi(Arguments[1]);
  if (Count > 2) Options.Seed = static_cast<uint32_t>(std::strtoul(Arguments[2], nullptr, 10));
  if (Count > 3) Options.InputsPerQuarter = std::atoi(Arguments[3]);
  if (Count > 4) Options.KeepQuarterAlive = std::string(Arguments[4]) == "keep-alive";
  if (Count > 5) Options.LastYearPlayed = std::atoi(Arguments[5]);
  const TAutoplayFigures Figures = TAutoplay(Options).Play();
  for (const auto& [Cause, Times] : Figures.Endings) std::printf("ending \"%s\": %lld\n", Cause.c_str(), static_cast<long long>(Times));
  std::printf("games %lld (kept alive %lld, of them to year 50 %lld), quarters %lld, inputs %lld (queued in a turn %lld), "
              "saves and loads %lld, gifts placed %lld, ended early %lld, to year 50 %lld, kept games revived from their "
              "backup %lld\n",
              static_cast<long long>(Figures.Games), static_cast<long long>(Figures.KeptGames),
              static_cast<long long>(Figures.KeptToYearFifty), static_cast<long long>(Figures.Quarters),
              static_cast<long long>(Figures.Inputs), static_cast<long long>(Figures.QueuedInputs),
              static_cast<long long>(Figures.SavesAndLoads), static_cast<long long>(Figures.GiftsPlaced),
              static_cast<long long>(Figures.EndedEarly), static_cast<long long>(Figures.YearFifty),
              static_cast<long long>(Figures.Revivals));
  std::printf("games with a broken promise %lld\n", static_cast<long long>(Figures.BrokenGames));
  return Figures.BrokenGames == 0 ? 0 : 1;
}
