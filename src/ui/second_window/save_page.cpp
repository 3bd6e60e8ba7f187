// The save page: the saved positions, the name of the one to write, saving, deleting, and the
// progress bar while a position is written. Opened by "Uložit" (F2).
#include <string>

#include "platform/host.h"
#include "state/log.h"
#include "state/files/position.h"
#include "turn/frame/guard.h"
#include "ui/second_window/dialog_pages.h"
#include "ui/main_window/form1.h"
#include "ui/second_window/form2.h"
#include "ui/window_screen.h"

namespace {

void ShowSavingProgress(bool Shown) {
  Form2->Label13.SetVisible(Shown);
  Form2->ProgressBar1.SetVisible(Shown);
}

// The player agrees to write over the position of that name, or there is none.
bool MayWritePosition(const std::string& Name) {
  if (!PositionExists(Name)) return true;
  return Application->MessageBox("Pozice s tímto jménem již existuje! Přepsat?", "Přepsat?",
                                 MB_YESNO + MB_ICONQUESTION) == IDYES;
}

}  // namespace

void TWindowScreen::ShowSaveProgressBar() {
  if (Form2) ShowSavingProgress(true);
}

void TForm1::A3Execute(TObject*) {
  // Only a running game is saved, and never halfway through a quarter.
  if (!Form2 || !GameIsRunning() || TurnIsRunning()) return;
  ShowSavingProgress(false);
  Form2->Button8.SetEnabled(false);
  Form2->Button10.SetEnabled(false);
  TListBox& Positions = Form2->ListBox3;
  Positions.Items().Assign(ListSavedPositions());
  if (Positions.Items().Count() > 0) {
    Positions.SetItemIndex(0);
    Form2->Edit3.SetText(Positions.Items()[0]);
    Form2->Button10.SetEnabled(true);
  }
  // The check runs also when the field already held that name, so "OK" always matches the field.
  Form2->Edit3Change(&Form2->Edit3);
  WriteLog("Kliknuto na tlačítko pro uložení hry");
  ShowDialogPage(SavePage);
}

void TForm2::ListBox3Click(TObject*) {
  const int Chosen = ListBox3.ItemIndex();
  if (Chosen < 0) return;
  Edit3.SetText(ListBox3.Items()[Chosen]);
  Edit3Change(&Edit3);
  Button10.SetEnabled(true);
  Edit3.SetFocus();
}

void TForm2::Edit3Change(TObject*) { Button8.SetEnabled(IsValidPositionName(Edit3.Text())); }

void TForm2::Button8Click(TObject*) {
  const std::string Name = Edit3.Text();
  if (!IsValidPositionName(Name) || !MayWritePosition(Name)) return;
  if (SaveGameToSlot(Name)) {
    ClosePage();
    return;
  }
  // The error box has been shown; the page stays open as it was.
  ShowSavingProgress(false);
}

void TForm2::Button9Click(TObject*) {
  WriteLog("Hra nebyla uložena");
  ClosePage();
}

void TForm2::Button10Click(TObject*) {
  const int Chosen = ListBox3.ItemIndex();
  if (Chosen < 0) return;
  const std::string Name = ListBox3.Items()[Chosen];
  if (!PositionExists(Name)) return;
  DeleteSavedPosition(Name);
  ListBox3.Items().Delete(Chosen);
  ListBox3.SetItemIndex(0);
  Button10.SetEnabled(ListBox3.Items().Count() > 0);
}
