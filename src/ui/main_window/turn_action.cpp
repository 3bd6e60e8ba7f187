// The action "Další čtvrtletí" (F4) runs the quarter turn.
#include "turn/frame/quarter_turn.h"
#include "ui/main_window/form1.h"

void TForm1::A1Execute(TObject*) { RunQuarterTurn(); }
