// The family, money and other tabs' commands are not built yet: their buttons do nothing.
#include "ui/side_panel/tabs/commands.h"

void RunFamilyTabButton(TForm1&, int, TObject*) {}
void RunMoneyTabButton(TForm1&, int, TObject*) {}
void RunOtherTabButton(TForm1&, int, TObject*) {}
