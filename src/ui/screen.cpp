// What rules ask of the screen, carried out on the two windows.
#include "ui/screen.h"

#include "platform/rtl.h"
#include "state/game_state.h"
#include "ui/main_window/form1.h"
#include "ui/second_window/form2.h"

void ShowStatusPanel(int Panel, const std::string& Text) {
  if (Form1) Form1->StatusBar1.Panels(Panel).SetText(Text);
}

void ShowPlotsPanel() { ShowStatusPanel(spPlots, IntToStr(State.CurrentPlot) + "/" + IntToStr(State.PlotCount)); }

void SetSaveProgress(int Position) {
  if (Form2) Form2->ProgressBar1.SetPosition(Position);
}
