// The staff tab's view buttons: the figures of one employee kind.
#include "ui/side_panel/staff.h"

#include <array>
#include <string>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "ui/main_window/form1.h"
#include "ui/side_panel/tabs/commands.h"

namespace {

struct TEmployeeView {
  const char* Log;
  const char* Suffix;
};

// Indexed by employee kind; the order must match the view buttons and the per-kind arrays in
// State.
constexpr std::array<TEmployeeView, EmployeeKindCount> EmployeeViews{{
    {"Přepnuto na informace o dělnících", "de"},
    {"Přepnuto na informace o zaměstnancích elektrárny", "el"},
    {"Přepnuto na informace o zaměstnancích vodárny", "vo"},
    {"Přepnuto na informace o veterinářích", "ve"},
}};

// Kind 0 belongs to SpeedButton9, and the following kinds to the buttons after it.
constexpr int FirstViewButton = 9;

}  // namespace

// The pressed button is the only record of the kind on show. With none down, the staff commands
// have no kind to act on and do nothing.
std::optional<int> ShownEmployeeKind(TForm1& Form) {
  for (int Kind = 0; Kind < EmployeeKindCount; ++Kind)
    if (Form.SpeedButton(FirstViewButton + Kind)->Down()) return Kind;
  return std::nullopt;
}

// Compares in work units, not persons: at 4 units a person, 7 free units would let 1 person go but
// not 2. The 64-bit Count keeps the product from overflowing on a large entry.
bool CanFireEmployees(int Kind, int64_t Count) {
  return Count > 0 && Count * WorkUnitsPerPerson[Kind] <= State.FreeWorkUnits[Kind];
}

void ShowEmployeeKind(TForm1& Form, int Kind) {
  const TEmployeeView& View = EmployeeViews[Kind];
  WriteLog(View.Log);
  Form.SpeedButton(FirstViewButton + Kind)->SetDown(true);

  const int32_t FreeUnits = State.FreeWorkUnits[Kind];
  const double FreePersons = static_cast<double>(FreeUnits) / WorkUnitsPerPerson[Kind];
  Form.SpeedButton14.SetEnabled(CanFireEmployees(Kind, Form.SpinEdit1.Value()));
  // Partly free workers are not offered; a plant's half person is (and fires nobody).
  Form.SpeedButton15.SetEnabled(Kind == ekWorker ? FreePersons >= 1 : FreeUnits > 0);

  // Vets are shown as raw work units, the other kinds as persons with a fraction: at 2 units a
  // person, 3 free units would read as one and a half.
  const std::string FreeText = Kind == ekVet ? IntToStr(FreeUnits) : FloatToStr(FreePersons);
  Form.Label80.SetCaption(FreeText + View.Suffix);
  Form.Label81.SetCaption(IntToStr(State.EmployeeCount[Kind]) + View.Suffix);
  Form.SpinEdit3.SetValue(State.EmployeeWage[Kind]);
  Form.Label83.SetCaption(IntToStr(State.EmployeeWageDemand[Kind]) + "Kč");
  // Widened before multiplying, so a large staff on a high wage does not overflow 32 bits.
  Form.Label84.SetCaption(IntToStr(int64_t{State.EmployeeWage[Kind]} * State.EmployeeCount[Kind]) + "Kč");
}

