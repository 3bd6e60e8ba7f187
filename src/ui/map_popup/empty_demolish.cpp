// The popup's empty and demolish items run their rules on SelectedBuilding.
#include "state/buildings/demolition.h"
#include "state/buildings/emptying.h"
#include "ui/main_window/form1.h"

void TForm1::PMV2Click(TObject*) { EmptySelectedBuilding(); }
void TForm1::PMBClick(TObject*) { DemolishSelectedBuilding(); }
