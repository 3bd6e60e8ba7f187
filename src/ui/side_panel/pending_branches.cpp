// The family tab's commands are not built yet: its buttons do nothing.
#include "ui/side_panel/tab_commands.h"

void RunFamilyTabButton(TForm1&, int, TObject*) {}
