// The bank's yearly interest on the farm's debt.
#include <cstdint>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/economy/money.h"
#include "turn/frame/phases.h"
#include "state/screen_door.h"

void ChargeBankInterest() {
  if (State.Season == ssSpring) AddMoney(mkOther, -(State.Debt * State.InterestRate / 100));
  ShowStatusPanel(2, IntToStr(State.Money));
}
