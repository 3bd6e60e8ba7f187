/*
 * Tries each millisecond of the hour already in the clock as a seed until the first draw of every
 * range gives its value, then sets the clock to that time and registers the draws as reseeded.
 */
#include "support/reseeded_draws.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "support/fixed_draw_check.h"
#include "support/rigged_draws.h"

namespace {

bool SeedGivesEachFirst(uint32_t Seed, const std::vector<TDraw>& Draws) {
  return std::all_of(Draws.begin(), Draws.end(),
                     [Seed](const TDraw& Draw) { return DrawFromSeed(Seed, Draw.Range) == Draw.Value; });
}

}  // namespace

void SetClockForReseededDraws(TFixedClock& Clock, const std::vector<TDraw>& Draws) {
  for (int Milliseconds = 0; Milliseconds < 3600000; ++Milliseconds) {
    const uint32_t Seed = static_cast<uint32_t>(Clock.When.Hour * 3600000 + Milliseconds);
    if (!SeedGivesEachFirst(Seed, Draws)) continue;
    // With hour 7 and Milliseconds 309250 the seed is 25509250 and the clock shows 7:05:09.250.
    Clock.When.Minute = Milliseconds / 60000;
    Clock.When.Second = Milliseconds / 1000 % 60;
    Clock.When.Millisecond = Milliseconds % 1000;
    std::vector<TFixedDraw> Fixed;
    // Each draw follows its own reseed, so all leave the state one draw after Seed.
    for (size_t Draw = 0; Draw < Draws.size(); ++Draw)
      Fixed.push_back({SeedAfterDraws(Seed, 1), Draws[Draw].Range, Draws[Draw].Value,
                       "reseeded draw " + std::to_string(Draw) + " of the fixed ones"});
    ExpectFixedDraws(Fixed, true);
    return;
  }
  // The clock is still unchanged here.
  throw std::logic_error("no time of the hour gives these draws");
}
