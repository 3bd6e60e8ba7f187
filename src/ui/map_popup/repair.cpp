// Repairing a building to full stability; the worse its state, the more it costs.
#include <array>
#include <cstdint>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/economy/money.h"
#include "state/buildings/building_state.h"
#include "ui/main_window/form1.h"
#include "ui/screen.h"

namespace {

// Crowns per unit of PriceIndex for a small building of kinds 0..11.
constexpr std::array<int64_t, 12> SmallRepairBase = {62, 62, 62, 25, 25, 25, 250, 250, 125, 125, 62, 625};
constexpr int64_t HouseRepairBase = 250;
// A large building and the house cover nine tiles.
constexpr int64_t BlockRepairSize = 9;

int64_t RepairCost(uint8_t Kind) {
  int64_t Base = 0;
  if (IsSmallKind(Kind)) return SmallRepairBase[Kind] * State.PriceIndex;
  if (IsLargeKind(Kind)) Base = SmallRepairBase[Kind - LargeKindOffset];
  if (Kind == bkHouse) Base = HouseRepairBase;
  return Base * BlockRepairSize * State.PriceIndex;
}

// 4 times the cost below stability 25, 3 below 50, 2 below 75, once below 100.
int64_t CostFactor(uint8_t Stability) { return Stability >= 100 ? 0 : 4 - Stability / 25; }

}  // namespace

// The repair is paid even into debt; the quarter's debt rescue deals with that.
void TForm1::PMRClick(TObject*) {
  TBuilding* Building = SelectedBuildingRecord();
  if (!Building) return;
  const int64_t Factor = CostFactor(Building->Stability);
  if (Factor > 0) AddMoney(mkDwellings, -Factor * RepairCost(Building->Kind));
  Building->Stability = 100;
  WriteLog("Budova č." + IntToStr(State.SelectedBuilding) + " byla opravena");
  RefreshScreen();
}
