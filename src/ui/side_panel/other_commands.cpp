// The other tab's command row: plots, the donation, the newspaper, the food market and the
// structural inspection with the repair of every building it leads to.
#include "platform/host.h"
#include "platform/rtl.h"
#include "state/economy/money.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "ui/main_window/form1.h"
#include "ui/screen.h"
#include "ui/second_window/form2.h"
#include "ui/side_panel/other_tab.h"
#include "ui/side_panel/tabs/commands.h"

namespace {

// The newspaper opens on the topic of the last announcement, with no headline list or text left
// from before.
void OpenNewspaper() {
  WriteLog("Zobrazeny noviny");
  if (Form2) {
    Form2->ListBox1.SetItemIndex(-1);
    Form2->ListBox2.Items().Clear();
    Form2->ListBox2.Hide();
    Form2->Memo1.Lines().Clear();
    Form2->Memo1.Hide();
  }
  ShowDialogPage(NewspaperPage);
}

void CallInspection(TForm1& Form) {
  const int64_t Cost = int64_t{State.PriceIndex} * 100;
  Application->MessageBox("Povolal jsi tedy statiky, aby se přijeli podívat, v jakém stavu jsou tvoje budovy. Stálo tě to " +
                              IntToStr(Cost) + "Kč.",
                          "Statici", MB_ICONINFORMATION);
  AddMoney(mkDwellings, -Cost);
  State.InspectionDone = 1;
  WriteLog("Povoláni statici");
  Form.TabControl1Change(&Form.SpeedButton14);
}

// Each building through the repair command, which charges by its damage and refreshes the screen.
void RepairEverything(TForm1& Form) {
  if (Application->MessageBox("Opravdu chcete opravit všechny budovy?", "Opravit vše", MB_YESNO | MB_ICONQUESTION) !=
      IDYES)
    return;
  for (int32_t Index = 0; Index < State.Buildings.Count(); ++Index) {
    State.SelectedBuilding = Index;
    Form.PMRClick(&Form.SpeedButton14);
  }
  WriteLog("Opraveny všechny budovy");
  RefreshScreen();
}

}  // namespace

void RunOtherTabButton(TForm1& Form, int Button, TObject*) {
  switch (Button) {
    case 9:
      BuyPlot(Form);
      break;
    case 10:
      SellShownPlot(Form);
      break;
    case 11:
      DonateFromField(Form);
      break;
    case 12:
      OpenNewspaper();
      break;
    case 13:
      ToggleFoodMarket(Form);
      break;
    case 14:
      if (State.InspectionDone == 0)
        CallInspection(Form);
      else
        RepairEverything(Form);
      break;
    default:
      break;
  }
}
