// The windows' screen door: installed while a window exists, and its smallest calls.
#include "ui/window_screen.h"

#include <string>

#include "ui/main_window/form1.h"
#include "ui/second_window/form2.h"

namespace {

TWindowScreen WindowScreen;
int WindowsHolding = 0;

}  // namespace

TWindowScreenHold::TWindowScreenHold() {
  if (WindowsHolding++ == 0) InstallScreenDoor(&WindowScreen);
}

TWindowScreenHold::~TWindowScreenHold() {
  if (--WindowsHolding == 0 && InstalledScreenDoor() == &WindowScreen) InstallScreenDoor(nullptr);
}

void TWindowScreen::ShowStatusPanel(int Panel, const std::string& Text) {
  if (Form1) Form1->StatusBar1.Panels(Panel).SetText(Text);
}

void TWindowScreen::SetSaveProgress(int Position) {
  if (Form2) Form2->ProgressBar1.SetPosition(Position);
}

// With the window the menu's own "Vše" runs, all three parts shown whatever the menu last showed.
void TWindowScreen::ConnectSelectedBuildingToAll() {
  if (!Form1) {
    TScreenDoor::ConnectSelectedBuildingToAll();
    return;
  }
  for (TMenuItem* Part : {&Form1->PMP2E, &Form1->PMP2O, &Form1->PMP2Z}) Part->SetVisible(true);
  Form1->PMP2VClick(nullptr);
}
