#include "turn/events/row_effects.h"

#include "state/screen_door.h"

void EndGame(const TReactionRow& Row) {
  ShowRowBox(Row);
  ShowGameOver();
}
