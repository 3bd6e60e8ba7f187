// The calendar of the turn and the season on the status bar.
#include <cstdint>
#include <limits>
#include <string>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/economy/price_index.h"
#include "turn/frame/phases.h"
#include "state/screen_door.h"

namespace {

// Once a year each food price moves one crown toward its inflated target and stops there. The
// prices are bytes: a target beyond 255 holds the selling price at 255 rather than wrapping it.
void DriftFoodPrices() {
  if (State.FoodSellPrice < IndexedAmount(75) && State.FoodSellPrice < std::numeric_limits<uint8_t>::max())
    ++State.FoodSellPrice;
  if (State.FoodBuyPrice > IndexedAmount(80)) --State.FoodBuyPrice;
}

}  // namespace

void AdvanceCalendar() {
  ++State.Season;
  if (State.Season <= ssWinter) return;
  State.Season = ssSpring;
  ++State.Year;
  DriftFoodPrices();
}

void ShowSeasonOnStatusBar() {
  ShowStatusPanel(0, IntToStr(State.Year));
  ShowStatusPanel(1, std::string(SeasonText[State.Season]));
}
