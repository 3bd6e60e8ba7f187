/*
 * Searches the hour of the fixed clock, millisecond by millisecond, for a seed with the wanted
 * first draws, then writes that time into the clock.
 */
#include "support/reseeded_draws.h"

#include <stdexcept>

#include "platform/rtl.h"

namespace {

bool SeedGivesEachFirst(uint32_t Seed, const std::vector<TDraw>& Draws) {
  for (const TDraw& Draw : Draws) {
    // Every range starts from the same seed, since the rules reseed between draws too.
    RandSeed = Seed;
    if (Random(Draw.Range) != Draw.Value) return false;
  }
  return true;
}

}  // namespace

void SetClockForReseededDraws(TFixedClock& Clock, const std::vector<TDraw>& Draws) {
  for (int Milliseconds = 0; Milliseconds < 3600000; ++Milliseconds) {
    const uint32_t Seed = static_cast<uint32_t>(Clock.When.Hour * 3600000 + Milliseconds);
    if (!SeedGivesEachFirst(Seed, Draws)) continue;
    Clock.When.Minute = Milliseconds / 60000;
    Clock.When.Second = Milliseconds / 1000 % 60;
    Clock.When.Millisecond = Milliseconds % 1000;
    return;
  }
  throw std::logic_error("no time of the hour gives these draws");
}
