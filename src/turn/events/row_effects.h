#pragma once
// The effects and conditions that recur in the reaction tables, written once for all of them.
// Amounts are fixed crowns booked as other money.
#include <cstdint>

#include "platform/rtl.h"
#include "state/economy/money.h"
#include "state/family/popularity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/events/event_routines.h"
#include "turn/events/skeleton.h"
#include "turn/frame/event_context.h"

// ShowMoneyEvent with the row's numbered text and caption.
void ShowRowMoney(const TReactionRow& Row, int64_t Amount);
template <int64_t Amount>
void MoneyEvent(const TReactionRow& Row) {
  ShowRowMoney(Row, Amount);
}

// ShowMoneyEvent with Step × Random(Range) + Base, a second draw of the row (EventRoll keeps r).
template <int64_t Step, int32_t Range, int64_t Base>
void DrawnMoneyEvent(const TReactionRow& Row) {
  ShowRowMoney(Row, Step * Random(Range) + Base);
}

// The row's box with another text, for a row whose effect chooses between two.
void ShowRowBoxWith(const TReactionRow& Row, TEventText Text);

// The row's text as a yes/no question; true for yes.
bool AskRow(const TReactionRow& Row);

// The box, then the money.
template <int64_t Amount>
void BoxThenMoney(const TReactionRow& Row) {
  ShowRowBox(Row);
  AddMoney(mkOther, Amount);
}

// ShowBuyPriceEvent / ShowSellPriceEvent with the row's numbered text and caption.
template <int16_t Percent>
void BuyPriceEvent(const TReactionRow& Row) {
  ShowBuyPriceEvent(Percent, static_cast<uint8_t>(Row.Text.Id), Row.Caption);
}
template <int16_t Percent>
void SellPriceEvent(const TReactionRow& Row) {
  ShowSellPriceEvent(Percent, static_cast<uint8_t>(Row.Text.Id), Row.Caption);
}

// The box, then the party's popularity changed by Delta within 0..10.
template <uint8_t Party, int Delta>
void BoxThenPopularity(const TReactionRow& Row) {
  ShowRowBox(Row);
  ChangePopularity(State.PartyPopularity[Party], Delta);
}

// The box, then the end of the game; the turn ends with it.
void EndGame(const TReactionRow& Row);

// The station count n of the running station phase is above Min.
template <int64_t Min>
bool CountAbove() {
  return TurnEvents.EventCount > Min;
}
