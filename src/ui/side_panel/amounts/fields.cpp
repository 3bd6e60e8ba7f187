// The count, bank, wage and food fields of the side panel: what each enables as its number changes.
#include <cstdint>
#include <optional>

#include "platform/rtl.h"
#include "state/economy/bank.h"
#include "state/economy/food_market.h"
#include "state/game_state.h"
#include "ui/main_window/form1.h"
#include "ui/side_panel/amounts/amounts.h"
#include "ui/side_panel/staff.h"
#include "ui/side_panel/amounts/amounts.h"

namespace {

constexpr int AnimalsTab = 0, StaffTab = 4;

}  // namespace

void TForm1::SpinEdit1Change(TObject*) {
  if (AssigningOwnValue(SpinEdit1)) return;
  const std::optional<int64_t> Typed = TypedNumber(SpinEdit1);
  switch (TabControl1.TabIndex()) {
    case AnimalsTab:
      // An empty field counts as 0 for the commands too, so the buttons follow it as well.
      if (Typed && *Typed < 0) AssignOwnValue(SpinEdit1, 0);
      RadioGroup1Click(&SpinEdit1);
      break;
    case StaffTab:
      if (Typed && *Typed < 1) AssignOwnValue(SpinEdit1, 1);
      // "Propustit" follows the count, so that no more than the free persons can be fired.
      if (const std::optional<int> Kind = ShownEmployeeKind(*this))
        SpeedButton14.SetEnabled(CanFireEmployees(*Kind, SpinEdit1.Value()));
      break;
    default:
      break;
  }
}

void TForm1::SpinEdit2Change(TObject*) {
  const int64_t Amount = OfferedAmount(SpinEdit2).value_or(0);
  SpeedButton13.SetEnabled(MayBorrow(Amount));
  SpeedButton14.SetEnabled(MayRepay(Amount));
  SpeedButton15.SetEnabled(MayBorrowTheMost());
  SpeedButton16.SetEnabled(MayRepayEverything());
}

void TForm1::SpinEdit3Change(TObject*) {
  const std::optional<int> Kind = ShownEmployeeKind(*this);
  const std::optional<int64_t> Wage = OfferedAmount(SpinEdit3);
  // A wage below the field's least is no wage: the stored one stays.
  if (!Kind || !Wage) return;
  State.EmployeeWage[*Kind] = static_cast<int32_t>(*Wage);
  Label84.SetCaption(IntToStr(*Wage * State.EmployeeCount[*Kind]) + "Kč");
}

void TForm1::SpinEdit6Change(TObject*) {
  const std::optional<int64_t> Amount = OfferedAmount(SpinEdit6);
  if (!Amount) {
    Button2.SetEnabled(false);
    Button3.SetEnabled(false);
    return;
  }
  const int64_t Cost = *Amount * State.FoodBuyPrice;
  Button2.SetEnabled(MayBuyFood(*Amount));
  Button3.SetEnabled(MaySellFood(*Amount));
  Button2.SetHint("Nakoupit jídlo za " + IntToStr(Cost) + "Kč");
  Button3.SetHint("Prodat jídlo za " + IntToStr(*Amount * State.FoodSellPrice) + "Kč");
}
