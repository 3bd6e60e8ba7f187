// The money and other tabs' commands are not built yet: their buttons do nothing.
#include "ui/side_panel/tab_commands.h"

void RunMoneyTabButton(TForm1&, int, TObject*) {}
void RunOtherTabButton(TForm1&, int, TObject*) {}
