// What rules ask of the screen, carried out on the two windows.
#include "ui/screen.h"

#include "state/log.h"
#include "ui/form1.h"
#include "ui/form2.h"

void ShowStatusPanel(int Panel, const std::string& Text) {
  if (Form1) Form1->StatusBar1.Panels(Panel).SetText(Text);
}

void SetSaveProgress(int Position) {
  if (Form2) Form2->ProgressBar1.SetPosition(Position);
}

void ReDrawMap() {}

void RefreshScreen() {}
