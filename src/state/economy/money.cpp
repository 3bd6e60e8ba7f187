/*
 * Books an amount in the cash balance, the year's balance and two totals per kind, then refreshes
 * the panel and logs. The sums stop at the 64-bit bounds.
 */
#include "state/economy/money.h"

#include "platform/rtl.h"
#include "state/economy/held_arithmetic.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/screen_door.h"

void AddMoney(uint8_t Kind, int64_t Amount) {
  // Must come before the kind indexes the two total arrays.
  if (Kind > mkOther) Kind = mkOther;
  State.Money = HeldSum(State.Money, Amount);
  State.YearBalance = HeldSum(State.YearBalance, Amount);
  State.TotalByKind[Kind] = HeldSum(State.TotalByKind[Kind], Amount);
  State.YearByKind[Kind] = HeldSum(State.YearByKind[Kind], Amount);
  ShowStatusPanel(2, IntToStr(State.Money));
  const std::string Tail = " Kč, druh číslo " + IntToStr(Kind);
  // An amount of 0 still refreshes the panel but logs nothing.
  if (Amount > 0) WriteLog("Přičteno " + IntToStr(Amount) + Tail);
  if (Amount < 0) WriteLog("Odečteno " + IntToStr(Amount) + Tail);
}
