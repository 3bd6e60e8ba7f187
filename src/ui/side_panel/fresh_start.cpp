/*
 * Selects tab 0, hides whatever is parented directly to the tab control, then releases the
 * numbered command buttons and presses SpeedButton17.
 */
#include "ui/side_panel/fresh_start.h"

#include "ui/main_window/form1.h"

void ResetSidePanel(TForm1& Form) {
  Form.TabControl1.SetTabIndex(0);
  for (TComponent* Component : Form.Components())
    if (auto* Control = dynamic_cast<TControl*>(Component); Control && Control->Parent() == &Form.TabControl1)
      Control->Hide();
  for (int N : {9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20}) Form.SpeedButton(N)->SetDown(false);
  Form.SpeedButton17.SetDown(true);
}
