/*
 * Turns a list of draws into a RandSeed value, each entry's index being its position in the
 * sequence; a std::logic_error from the search becomes a test failure.
 */
#include "support/next_draws.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/rtl.h"
#include "support/fixed_draw_check.h"
#include "support/rigged_draws.h"

void SetNextDraws(const std::vector<TDraw>& Draws) {
  if (Draws.empty()) {
    ExpectFixedDraws({});  // what was fixed before must have been drawn by now
    return;
  }
  std::vector<TWantedDraw> Wanted;
  for (size_t Position = 0; Position < Draws.size(); ++Position)
    Wanted.push_back({static_cast<int>(Position), Draws[Position].Range, Draws[Position].Value});
  try {
    RandSeed = SeedForDraws(Wanted);
  } catch (const std::logic_error&) {
    // The throw comes before the assignment, so RandSeed keeps its former value.
    ADD_FAILURE() << "no seed gives the chosen draws";
  }
}

void SetNextDrawToItsTop() { RandSeed = SeedForTopOfAnyRange(); }
