/*
 * Adapts a table row to the box, question, money and game-over routines, handing over its text and
 * caption.
 */
#include "turn/events/row_effects.h"

#include "state/screen_door.h"
#include "turn/frame/boxes.h"

void ShowRowMoney(const TReactionRow& Row, int64_t Amount) {
  ShowMoneyEvent(static_cast<uint8_t>(Row.Text.Id), Row.Caption, Amount);
}

void ShowRowBoxWith(const TReactionRow& Row, TEventText Text) {
  // A copy is changed because the table's row is const and serves again.
  TReactionRow Shown = Row;
  Shown.Text = Text;
  ShowRowBox(Shown);
}

bool AskRow(const TReactionRow& Row) { return AskYesNo(RowText(Row), Row.Caption); }

void EndGame(const TReactionRow& Row) {
  ShowRowBox(Row);
  ShowGameOver();
}
