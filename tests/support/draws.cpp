/*
 * Finds seeds by brute force, running the generator itself on candidates until the wanted draws
 * come out; both searches overwrite RandSeed on the way.
 */
#include "support/draws.h"

#include <stdexcept>

#include "platform/rtl.h"

namespace {

bool SeedGivesInTurn(uint32_t Seed, const std::vector<TWantedDraw>& Draws) {
  RandSeed = Seed;
  for (const TWantedDraw& Draw : Draws)
    if (Random(Draw.Range) != Draw.Result) return false;
  return true;
}

bool SeedGivesEachFirst(uint32_t Seed, const std::vector<TWantedDraw>& Draws) {
  for (const TWantedDraw& Draw : Draws) {
    RandSeed = Seed;
    if (Random(Draw.Range) != Draw.Result) return false;
  }
  return true;
}

}  // namespace

uint32_t SeedForDraws(const std::vector<TWantedDraw>& Draws) {
  for (uint32_t Seed = 1; Seed < 10000000; ++Seed)
    if (SeedGivesInTurn(Seed, Draws)) {
      // The trial draws moved the seed on, so it is put back for the caller's next draw.
      RandSeed = Seed;
      return Seed;
    }
  throw std::logic_error("no seed gives these draws");
}

void SetClockForReseededDraws(TFixedClock& Clock, const std::vector<TWantedDraw>& Draws) {
  for (int Milliseconds = 0; Milliseconds < 3600000; ++Milliseconds) {
    const uint32_t Seed = static_cast<uint32_t>(Clock.When.Hour * 3600000 + Milliseconds);
    if (!SeedGivesEachFirst(Seed, Draws)) continue;
    // The hour is kept and the rest is searched: 754321 ms past it becomes 12 min, 34 s, 321 ms.
    Clock.When.Minute = Milliseconds / 60000;
    Clock.When.Second = Milliseconds / 1000 % 60;
    Clock.When.Millisecond = Milliseconds % 1000;
    return;
  }
  throw std::logic_error("no time of the hour gives these draws");
}
