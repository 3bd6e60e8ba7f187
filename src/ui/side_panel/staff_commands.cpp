// The staff tab's commands: hiring, firing, firing every free person and the wanted wages. Each
// person sleeps in a dormitory bed, whatever the kind; there is no money test (the quarter turn
// pays the wages and rescues a debt).
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/buildings/capacity.h"
#include "state/buildings/places.h"
#include "state/economy/money.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "ui/main_window/form1.h"
#include "ui/screen.h"
#include "ui/side_panel/staff.h"
#include "ui/side_panel/tabs/commands.h"

namespace {

constexpr std::array<const char*, EmployeeKindCount> PersonsNoun{" dělníků", " zaměstnanců elektrárny",
                                                                 " zaměstnanců vodárny", " veterinářů"};
constexpr int DormitoryItem = 3;
// Severance is twice the wanted wage per person.
constexpr int64_t SeveranceWages = 2;

// The kind's view button handler runs again with the command as Sender, then the wage field
// stores its wage back.
void ShowKindAfter(TForm1& Form, int Kind, TObject* Command) {
  if (const TNotifyEvent& ShowView = Form.SpeedButton(9 + Kind)->OnClick) ShowView(Command);
  Form.SpinEdit3Change(&Form.TabControl1);
}

void Hire(TForm1& Form, int Kind, TObject* Sender) {
  const int64_t Count = Form.SpinEdit1.Value();
  if (GetFreeCapacity(bkDormitory) < Count) {
    const int Answer = Application->MessageBox(
        "Nemáte již volné ubytovny pro další zaměstnance. Měl byste postavit další. Chcete přenést na panel budov?",
        "Ubytovny", MB_YESNO | MB_ICONQUESTION);
    if (Answer != IDYES) return;
    WriteLog("Nebyly již volné ubytovny pro najmutí zaměstnaců");
    Form.TabControl1.SetTabIndex(1);
    Form.RadioGroup1.SetItemIndex(DormitoryItem);
    RefreshScreen();
    return;
  }
  AddMoney(mkEmployees, -Count * State.EmployeeWageDemand[Kind]);
  State.EmployeeCount[Kind] += static_cast<int32_t>(Count);
  State.FreeWorkUnits[Kind] += static_cast<int32_t>(Count * WorkUnitsPerPerson[Kind]);
  WriteLog("Najmuto " + IntToStr(Count) + PersonsNoun[Kind]);
  TakePlaces(bkDormitory, Count);
  ShowKindAfter(Form, Kind, Sender);
}

// Only free persons leave: the button may still be enabled from a smaller count, so the command
// checks again and does nothing beyond them.
void Fire(TForm1& Form, int Kind, TObject* Sender) {
  const int64_t Count = std::max(Form.SpinEdit1.Value(), 1);
  if (!CanFireEmployees(Kind, Count)) return;
  AddMoney(mkEmployees, -SeveranceWages * Count * State.EmployeeWageDemand[Kind]);
  State.EmployeeCount[Kind] -= static_cast<int32_t>(Count);
  State.FreeWorkUnits[Kind] -= static_cast<int32_t>(Count * WorkUnitsPerPerson[Kind]);
  WriteLog((Kind == ekWorker ? "Propustěno " : "Propuštěno ") + IntToStr(Count) + PersonsNoun[Kind]);
  GivePlacesBack(bkDormitory, Count);
  ShowKindAfter(Form, Kind, Sender);
}

// The units of a person who is partly at work stay free.
void FireAllFree(TForm1& Form, int Kind, TObject* Sender) {
  WriteLog("Propuštěni všichni volní zaměstnanci");
  const int Units = WorkUnitsPerPerson[Kind];
  const int32_t Persons = State.FreeWorkUnits[Kind] / Units;
  AddMoney(mkEmployees, -SeveranceWages * Persons * State.EmployeeWageDemand[Kind]);
  GivePlacesBack(bkDormitory, Persons);
  State.EmployeeCount[Kind] -= Persons;
  State.FreeWorkUnits[Kind] %= Units;
  ShowKindAfter(Form, Kind, Sender);
}

void PayWantedWages(TForm1& Form, int Kind, TObject* Sender) {
  WriteLog("Platy zaměstnanců srovnány s tím, co požadují");
  for (int Each = 0; Each < EmployeeKindCount; ++Each) State.EmployeeWage[Each] = State.EmployeeWageDemand[Each];
  ShowKindAfter(Form, Kind, Sender);
}

}  // namespace

void RunStaffTabButton(TForm1& Form, int Button, TObject* Sender) {
  if (Button >= 9 && Button <= 12) {
    ShowEmployeeKind(Form, Button - 9);
    return;
  }
  const std::optional<int> Kind = ShownEmployeeKind(Form);
  if (!Kind) return;
  switch (Button) {
    case 13:
      Hire(Form, *Kind, Sender);
      break;
    case 14:
      Fire(Form, *Kind, Sender);
      break;
    case 15:
      FireAllFree(Form, *Kind, Sender);
      break;
    case 16:
      PayWantedWages(Form, *Kind, Sender);
      break;
    default:
      break;
  }
}
