// The windows' screen door: installed while a window exists, and its smallest calls.
#include "ui/window_screen.h"

#include <string>

#include "state/buildings/building_state.h"
#include "state/buildings/connections.h"
#include "state/buildings/staff_category.h"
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

// With the window the menu's own "Vše" runs, its parts shown whatever the menu last showed: staff
// only for a kind that employs someone, and while the free staff covers it.
void TWindowScreen::ConnectSelectedBuildingToAll() {
  const TBuilding* Building = SelectedBuildingRecord();
  if (!Form1 || !Building) {
    TScreenDoor::ConnectSelectedBuildingToAll();
    return;
  }
  Form1->PMP2E.SetVisible(true);
  Form1->PMP2O.SetVisible(true);
  Form1->PMP2Z.SetVisible(GiftStaffCanBeConnected(*Building));
  Form1->PMP2VClick(nullptr);
}
