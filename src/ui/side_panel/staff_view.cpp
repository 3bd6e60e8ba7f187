// The staff tab's view buttons: the figures of one employee kind. Hiring and firing are not built
// yet; their buttons do nothing.
#include <array>
#include <string>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/log.h"
#include "ui/main_window/form1.h"
#include "ui/side_panel/tabs/commands.h"

namespace {

struct TEmployeeView {
  const char* Log;
  int UnitsPerPerson;
  const char* Suffix;
};

constexpr std::array<TEmployeeView, 4> EmployeeViews{{
    {"Přepnuto na informace o dělnících", 5, "de"},
    {"Přepnuto na informace o zaměstnancích elektrárny", 2, "el"},
    {"Přepnuto na informace o zaměstnancích vodárny", 2, "vo"},
    {"Přepnuto na informace o veterinářích", 1, "ve"},
}};

constexpr int FirstViewButton = 9;
constexpr int Vets = 3;

void ShowEmployeeKind(TForm1& Form, int Kind) {
  const TEmployeeView& View = EmployeeViews[Kind];
  WriteLog(View.Log);
  Form.SpeedButton(FirstViewButton + Kind)->SetDown(true);

  const int32_t FreeUnits = State.FreeWorkUnits[Kind];
  const double FreePersons = static_cast<double>(FreeUnits) / View.UnitsPerPerson;
  const int Count = Form.SpinEdit1.Value();
  const bool OneFree = Kind == Vets ? FreeUnits >= 1 : FreePersons > 0;
  Form.SpeedButton14.SetEnabled(FreePersons >= Count && OneFree && Count > 0);
  Form.SpeedButton15.SetEnabled(Kind == 0 ? FreePersons >= 1 : OneFree);

  const std::string FreeText = Kind == Vets ? IntToStr(FreeUnits) : FloatToStr(FreePersons);
  Form.Label80.SetCaption(FreeText + View.Suffix);
  Form.Label81.SetCaption(IntToStr(State.EmployeeCount[Kind]) + View.Suffix);
  Form.SpinEdit3.SetValue(State.EmployeeWage[Kind]);
  Form.Label83.SetCaption(IntToStr(State.EmployeeWageDemand[Kind]) + "Kč");
  Form.Label84.SetCaption(IntToStr(int64_t{State.EmployeeWage[Kind]} * State.EmployeeCount[Kind]) + "Kč");
}

}  // namespace

void RunStaffTabButton(TForm1& Form, int Button, TObject*) {
  const int Kind = Button - FirstViewButton;
  if (Kind >= 0 && Kind < static_cast<int>(EmployeeViews.size())) ShowEmployeeKind(Form, Kind);
}
