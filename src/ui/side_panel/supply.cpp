// Electricity and water bought per quarter, on the buildings tab: the supply field and the
// button that cuts the supply to what the farm cannot cover itself.
#include "ui/side_panel/supply.h"

#include <algorithm>
#include <optional>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/buildings/registry.h"
#include "state/buildings/capacity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/economy/price_index.h"
#include "ui/main_window/form1.h"
#include "ui/screen.h"
#include "ui/side_panel/amounts/amounts.h"

namespace {

constexpr int BuildingsTab = 1;
constexpr int32_t SupplyUnitBase = 750;
// More spare units than this would be paid for without use.
constexpr int32_t PoolLimit = 100;

struct TSupplyLine {
  int32_t& Supply;
  uint8_t (*Pool)();
  void (*AddToPool)(int16_t Delta);
  uint8_t Station;
  const char* Unit;
  const char* ChangeLog;
  const char* Caption;
  const char* TooMuch;
};

// The supply of the building the kind list selects: the power station or the waterworks.
std::optional<TSupplyLine> SelectedSupply(TForm1& Form) {
  if (Form.TabControl1.TabIndex() != BuildingsTab) return std::nullopt;
  switch (Form.RadioGroup1.ItemIndex()) {
    case 0:
      return TSupplyLine{State.ElectricitySupply, GetFreeElectricity, AddFreeElectricity, bkPowerStation, "el",
                         "Změna přívodu elektřiny na: ", "Přívod elektřiny",
                         "Máte příliš mnoho nevyužité elektřiny, kterou musíte platit. Ve vašem zájmu vám nedovolím víc."};
    case 1:
      return TSupplyLine{State.WaterSupply, GetFreeWater, AddFreeWater, bkWaterworks, "vo", "Změna přívodu vody na: ",
                         "Přívod vody",
                         "Máte příliš mnoho nevyužité vody, kterou musíte platit. Ve vašem zájmu vám nedovolím víc."};
    default:
      return std::nullopt;
  }
}

// The pool gives up to Count units back to the supply; returns how many it gave.
int32_t DrainPool(const TSupplyLine& Line, int32_t Count) {
  const int32_t Drained = std::clamp<int32_t>(Count, 0, Line.Pool());
  if (Drained > 0) Line.AddToPool(static_cast<int16_t>(-Drained));
  return Drained;
}

// The stations and the pool take over or hand out the change from the old supply to Wanted.
void MoveSupply(const TSupplyLine& Line, int32_t Wanted) {
  const int32_t Given = Line.Supply - Wanted;
  if (Given < 0) {
    Line.AddToPool(static_cast<int16_t>(-Given));
    return;
  }
  const int32_t FromStations = Given - DrainPool(Line, Given);
  if (FromStations > 0) ReduceFreeCapacity(Line.Station, static_cast<uint16_t>(FromStations), -1);
}

}  // namespace

int64_t SupplyUnitPrice() { return IndexedAmount(SupplyUnitBase); }

void TForm1::SpinEdit5Change(TObject*) {
  if (AssigningOwnValue(SpinEdit5)) return;
  const std::optional<TSupplyLine> Line = SelectedSupply(*this);
  if (!Line) return;
  const std::optional<int64_t> Typed = TypedNumber(SpinEdit5);
  if (!Typed || *Typed < 0) AssignOwnValue(SpinEdit5, 0);
  int32_t Wanted = SpinEdit5.Value();
  const int32_t Pool = Line->Pool();
  if (GetFreeCapacity(Line->Station) + Pool + Wanted - Line->Supply < 0) {
    AssignOwnValue(SpinEdit5, Line->Supply);
  } else {
    // Buying more may fill the pool to its limit (or keep a fuller pool as it is), not past it.
    const int32_t Excess = Pool + (Wanted - Line->Supply) - std::max(Pool, PoolLimit);
    if (Wanted > Line->Supply && Excess > 0) {
      Wanted -= Excess;
      AssignOwnValue(SpinEdit5, Wanted);
      Application->MessageBox(Line->TooMuch, Line->Caption, MB_ICONINFORMATION);
    }
    MoveSupply(*Line, Wanted);
    Line->Supply = Wanted;
    Label101.SetCaption(IntToStr(SupplyUnitPrice() * Wanted) + "Kč");
    Label28.SetCaption(IntToStr(GetFreeCapacity(Line->Station) + Line->Pool()) + Line->Unit);
  }
  WriteLog(Line->ChangeLog + IntToStr(SpinEdit5.Value()));
}

void TForm1::Button5Click(TObject*) {
  const std::optional<TSupplyLine> Line = SelectedSupply(*this);
  if (!Line) return;
  // The spare units go first, then the stations take over what they can; never below nothing.
  Line->Supply -= DrainPool(*Line, Line->Supply);
  const int32_t TakenOver = std::min(GetFreeCapacity(Line->Station), Line->Supply);
  if (TakenOver > 0) {
    ReduceFreeCapacity(Line->Station, static_cast<uint16_t>(TakenOver), -1);
    Line->Supply -= TakenOver;
  }
  RefreshScreen();
}
