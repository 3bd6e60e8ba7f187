// Demolishing a building: a fifth of its price comes back and its value leaves the company.
#include <cstdint>

#include "state/buildings/registry.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/economy/money.h"
#include "state/buildings/building_state.h"
#include "ui/main_window/form1.h"
#include "ui/screen.h"

// The ground under the building stays as it is.
void TForm1::PMBClick(TObject*) {
  const TBuilding* Building = SelectedBuildingRecord();
  if (!Building) return;
  const uint8_t Kind = Building->Kind;
  if (IsSmallKind(Kind) || IsLargeKind(Kind)) {
    const int32_t Price = BuildingListPrice(Kind);
    AddMoney(mkDwellings, Price / 5);
    State.CompanyValue -= Price;
  } else if (Kind == bkCottage) {
    State.BabaJagaPresent = 0;
  }
  DeleteBuilding(static_cast<uint16_t>(State.SelectedBuilding));
  RefreshScreen();
}
