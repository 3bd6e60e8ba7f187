// The money and staff tabs: four views latched in group 1 and four push-button commands.
#include <array>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/log.h"
#include "ui/main_window/form1.h"
#include "ui/side_panel/look.h"
#include "ui/side_panel/tabs/tabs.h"

namespace {

// Rows with 1 as second value share one group, so pressing one view releases the others; rows with
// 0 are push buttons that never stay down.
constexpr std::array<TButtonLook, 8> MoneyButtons{{
    {9, 1, "Tento rok", "penizet"},
    {10, 1, "Minulý rok", "penizem"},
    {11, 1, "Celkem", "penizec"},
    {12, 1, "Životní úroveň", "zu"},
    {13, 0, "Půjčit si peníze", "pujcit"},
    {14, 0, "Vrátit peníze", "vratit"},
    {15, 0, "Půjčit si co nejvíc peněz", "pujcitv"},
    {16, 0, "Vrátit všechny peníze", "vratitv"},
}};

constexpr std::array<TButtonLook, 8> StaffButtons{{
    {9, 1, "Dělník", "delnik"},
    {10, 1, "Do elektrárny", "elektr"},
    {11, 1, "Do vodárny", "vodar"},
    {12, 1, "Veterinář", "veter"},
    {13, 0, "Najmout", "najmout"},
    {14, 0, "Propustit", "propustit"},
    {15, 0, "Propustit všechny volné", "propustitv"},
    {16, 0, "Všechny platy na požadovanou výši", "pmin"},
}};

// Both tabs: the command row reset, its looks, and the first view down.
void BuildViewRow(TForm1& Form, const std::array<TButtonLook, 8>& Looks) {
  // Tabs share these controls, so whatever an earlier tab left showing is hidden first.
  Form.RadioGroup1.Hide();
  Form.RadioGroup2.Hide();
  Form.Imagem.Hide();
  // Clears Down and Enabled left by the previous tab, so it has to run before the looks and before
  // a caller disables a button.
  ResetButtons(Form, 9, 16);
  ShowButtons(Form, 17, 20, false);
  for (const TButtonLook& Look : Looks) ApplyButtonLook(Form, Look);
  // Setting Down from code latches the button without running its handler, so both callers run
  // SpeedButton9Click themselves.
  Form.SpeedButton9.SetDown(true);
}

}  // namespace

void BuildMoneyTab(TForm1& Form) {
  WriteLog("Přepnuto na panel Peníze");
  ShowOnlyFigureBoxes(Form, {6});
  HideCountRow(Form);
  BuildViewRow(Form, MoneyButtons);
  // The first year has no previous year to show. This has to follow BuildViewRow, whose reset
  // enables the button again.
  if (State.Year == 1) Form.SpeedButton10.SetEnabled(false);
  Form.Label56.SetCaption(IntToStr(State.Debt) + "Kč");
  Form.Label57.SetCaption(IntToStr(State.InterestRate) + "%");
  // Multiplying before the integer division keeps small rates from becoming 0; the fraction is
  // dropped: 1250 at 7 % is 8750 / 100 = 87.
  Form.Label58.SetCaption(IntToStr(State.Debt * State.InterestRate / 100) + "Kč");
  // Fills the first view; the sender is the tab control, not a button.
  Form.SpeedButton9Click(&Form.TabControl1);
  // Called directly because an unchanged spin value would not run its handler.
  Form.SpinEdit2Change(&Form.TabControl1);
}

void BuildStaffTab(TForm1& Form) {
  WriteLog("Přepnuto na panel Zaměstnanci");
  ShowOnlyFigureBoxes(Form, {8});
  ShowCountRow(Form, 1);
  BuildViewRow(Form, StaffButtons);
  Form.SpeedButton9Click(&Form.TabControl1);
  Form.SpinEdit3Change(&Form.TabControl1);
}
