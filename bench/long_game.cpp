#include "long_game.h"

#include "state/config.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "support/new_game_state.h"

void SetUpLongGame() {
  SetUpNewGameState();
  WriteFirstWorkingMap();
  // Fifty years of wages and of food bought for a staff of fifty-five.
  State.Money = 5000000000;
  State.EmployeeCount.Items = {40, 6, 6, 3};
  State.FreeWorkUnits.Items = {12, 2, 1, 0};
  State.EmployeeWageDemand.Items = {3000, 5000, 5500, 4200};
  State.PartyExists.Fill(1);  // every party founded: each reacts every quarter
  State.GovTaxRate = 10;
  State.Debt = 1000000;
  Config.ShowMinorEvents = 1;
}
