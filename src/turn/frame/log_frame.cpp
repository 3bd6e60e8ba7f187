// The log lines that open and close a turn, the closing refresh and the naming lock.
#include <string>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "turn/frame/phases.h"
#include "ui/main_window/form1.h"
#include "ui/screen.h"

namespace {

// A birth during the turn shows the child-name box: nothing else goes on until the child is
// named, and naming it undoes exactly this.
void LockGameWhileChildIsNamed() {
  TGroupBox* NameBox = Form1->GroupBox(11);
  if (!NameBox || !NameBox->Visible()) return;
  if (TImage* PartnerPicture = Form1->FindComponentAs<TImage>("Imagem")) PartnerPicture->Hide();
  if (TEdit* NameField = Form1->FindComponentAs<TEdit>("Edit1")) NameField->SetFocus();
  Form1->PopupMenu1.SetAutoPopup(false);
  for (int Action : {1, 3, 4, 5, 6, 8}) Form1->A(Action)->SetEnabled(false);
}

}  // namespace

void WriteQuarterLogHeader() {
  WriteLog("");
  WriteLog("ROK: " + IntToStr(State.Year) + " OBDOBÍ: " + std::string(SeasonHeadingText[State.Season]));
  WriteLog("");
}

void WriteQuarterLogFooter() {
  WriteLog("Stav peněz: " + IntToStr(State.Money) + " Kč");
  WriteLog("Stav jídla: " + IntToStr(State.Food) + " ks");
  WriteLog("Hodnota podniku: " + IntToStr(State.CompanyValue) + " Kč");
  WriteLog("KONEC ZÁPISU Z PŘECHODU ČTVRTLETÍ");
  RefreshScreen();
  LockGameWhileChildIsNamed();
}
