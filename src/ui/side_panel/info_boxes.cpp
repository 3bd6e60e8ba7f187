// The kind list of the side panel: the animal figures and commands on the animals tab, the
// building figures and the supply box on the buildings tab, a child's gift on the family tab.
#include <algorithm>
#include <string>

#include "platform/rtl.h"
#include "state/buildings/registry.h"
#include "state/buildings/capacity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/land/map_command.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/prompt_locks.h"
#include "ui/side_panel/animals/rules.h"
#include "ui/side_panel/supply.h"

namespace {

// Tab indexes that RadioGroup1Click switches on; they must follow the order of the tabs in
// TabControl1.
constexpr int AnimalsTab = 0, BuildingsTab = 1, FamilyTab = 2;

std::string Crowns(int64_t Amount) { return IntToStr(Amount) + "Kč"; }

// Building prices of the kind "small/large", and whether the size the toggle selects is affordable.
std::string BuildingPrices(uint8_t Kind) {
  // The currency is written once, after the second price: 500 and 4000 give "500/4000Kč".
  return IntToStr(State.SmallBuildingPrice[Kind]) + "/" + Crowns(State.LargeBuildingPrice[Kind]);
}
// SpeedButton16 down means the large size. A price equal to the cash in hand is still affordable.
bool ChosenSizeAffordable(TForm1& Form, uint8_t Kind) {
  const int32_t Price = Form.SpeedButton16.Down() ? State.LargeBuildingPrice[Kind] : State.SmallBuildingPrice[Kind];
  return Price <= State.Money;
}

// While the build tool is down and usable, the next map click builds the chosen kind and size.
// A gift waiting for its click keeps its command: re-armed, its prompt could be neither placed
// nor cancelled, and the next quarter would never come.
void ArmBuildTool(TForm1& Form, uint8_t SmallCode, uint8_t LargeCode) {
  if (Form.SpeedButton15.Down() && Form.SpeedButton15.Enabled() && !GiftPlacementPending())
    State.MapCommand = Form.SpeedButton16.Down() ? LargeCode : SmallCode;
}

// Hides every cell first, because a kind with fewer ages would otherwise leave rows of the
// previous kind standing. Females is read at the index that runs over Males, so it must be at
// least as long.
void FillAgeTable(TForm1& Form, const TAnimalHerd& Herd) {
  for (const auto& Row : Form.AgeTable)
    for (TLabel* Cell : Row) Cell->Hide();
  Form.Label11c.Hide();
  for (size_t Age = 0; Age < Herd.Males.size() && Age < Form.AgeTable.size(); ++Age) {
    const auto& [AgeCell, MaleCell, FemaleCell] = Form.AgeTable[Age];
    AgeCell->Show();
    MaleCell->Show();
    FemaleCell->Show();
    MaleCell->SetCaption(IntToStr(Herd.Males[Age]));
    FemaleCell->SetCaption(IntToStr(Herd.Females[Age]));
  }
  Form.Label10c.Show();
  Form.Label10c.SetCaption(IntToStr(MatingCounter(Herd)));
  if (Herd.ExpectedYoung) {
    Form.Label11c.Show();
    Form.Label11c.SetCaption(IntToStr(*Herd.Young));
  }
}

void ShowAnimalKind(TForm1& Form, uint8_t Kind) {
  WriteLog("Změna zvířete na: " + IntToStr(Kind));
  const TAnimalTabRules& Rules = AnimalTabRules(Kind);
  const TAnimalHerd Herd = HerdOf(Kind);
  Form.Label31.SetCaption(BuildingPrices(Kind));
  Form.Label33.SetCaption(Rules.Capacity);
  Form.Label35.SetCaption("0,2/1de");
  // Every command of the row (SpeedButton10..15) is set below, each once.
  Form.SpeedButton15.SetEnabled(ChosenSizeAffordable(Form, Kind));

  // The free places are asked for three times, each logged, as the figures are filled in.
  const int32_t Free = GetFreeCapacity(Kind);
  Form.Label3.SetCaption(IntToStr(State.AnimalMalePrice[Kind]) + "/" + Crowns(State.AnimalFemalePrice[Kind]));
  FillAgeTable(Form, Herd);
  Form.Label5.SetCaption(IntToStr(GetFreeCapacity(Kind)) + "/" + IntToStr(Free + HerdSize(Kind)) + "ks");
  const TAnimalCommands Allowed = AllowedAnimalCommands(Kind, Form.SpinEdit1.Value(), GetFreeCapacity(Kind));
  Form.SpeedButton10.SetEnabled(Allowed.Mate);
  Form.SpeedButton11.SetEnabled(Allowed.KillYoung);
  Form.SpeedButton12.SetEnabled(Allowed.BuyMale);
  Form.SpeedButton13.SetEnabled(Allowed.BuyFemales);
  Form.SpeedButton14.SetEnabled(Allowed.KillAdults);
  ArmBuildTool(Form, static_cast<uint8_t>(mcFirstSmallBuild + Kind), static_cast<uint8_t>(mcFirstLargeBuild + Kind));
}

// Electricity (power station) or water (waterworks) bought per quarter.
void ShowSupplyBox(TForm1& Form, const char* Caption, int32_t Supply) {
  Form.GroupBox12.Show();
  Form.GroupBox12.SetCaption(Caption);
  Form.SpinEdit5.SetValue(Supply);
  // A unit price of 3 with a supply of 40 shows "3Kč" and "120Kč"; the 64-bit unit price keeps the
  // product wide.
  const int64_t UnitPrice = SupplyUnitPrice();
  Form.Label89.SetCaption(Crowns(UnitPrice));
  Form.Label101.SetCaption(Crowns(UnitPrice * Supply));
}

void ShowBuildingState(TForm1& Form, const char* Heading, const std::string& Figure) {
  Form.Label27.SetCaption(Heading);
  Form.Label28.SetCaption(Figure);
}

// Turns the list item into a building kind by counting on from bkPowerStation, so the list must
// keep the order of the kinds. Each case then writes its own captions and decides whether the
// supply box is seen.
void ShowBuildingKind(TForm1& Form, int Item) {
  WriteLog("Změna budovy na: " + IntToStr(Item));
  const uint8_t Kind = static_cast<uint8_t>(bkPowerStation + Item);
  // Some cases below hide labels that have no meaning for their kind. Showing all four first
  // brings back what the previous kind hid.
  for (TLabel* Label : {&Form.Label23, &Form.Label24, &Form.Label25, &Form.Label26}) Label->Show();
  Form.SpeedButton15.SetEnabled(false);
  Form.Label22.SetCaption(BuildingPrices(Kind));
  Form.SpeedButton15.SetEnabled(ChosenSizeAffordable(Form, Kind));
  switch (Kind) {
    case bkPowerStation:
    case bkWaterworks: {
      const bool Power = Kind == bkPowerStation;
      const char* Unit = Power ? "el" : "vo";
      Form.Label24.SetCaption(std::string("10/100") + Unit);
      Form.Label26.SetCaption(std::string("1/5") + Unit);
      const int64_t Pool = Power ? GetFreeElectricity() : GetFreeWater();
      // The free figure joins the building's free capacity and the pool: 20 and 15 show "35el" for
      // the power station.
      ShowBuildingState(Form, "Stav (volných):", IntToStr(GetFreeCapacity(Kind) + Pool) + Unit);
      ShowSupplyBox(Form, Power ? "Přívod elektřiny:" : "Přívod vody:",
                    Power ? State.ElectricitySupply : State.WaterSupply);
      break;
    }
    case bkVetStation:
      Form.Label23.Hide();
      Form.Label24.Hide();
      Form.Label26.SetCaption("1/5ve");
      ShowBuildingState(Form, "Stav (množství):", IntToStr(GetFreeCapacity(Kind)));
      // The box may still be showing from the power station or waterworks, so kinds without a
      // supply have to hide it themselves.
      Form.GroupBox12.Hide();
      break;
    case bkDormitory: {
      Form.Label24.SetCaption("3/30za");
      Form.Label25.Hide();
      Form.Label26.Hide();
      const int32_t Free = GetFreeCapacity(Kind);
      int64_t Staff = 0;
      // Employees of all sorts occupy places, so the total is free places plus their sum: 4 free
      // and 11 employed show "4/15mi".
      for (int32_t Count : State.EmployeeCount) Staff += Count;
      ShowBuildingState(Form, "Stav (volných/celkem):", IntToStr(Free) + "/" + IntToStr(Free + Staff) + "mi");
      Form.GroupBox12.Hide();
      break;
    }
    case bkWarehouse:
      Form.Label24.SetCaption("1000/10000ji");
      Form.Label26.SetCaption("0,2/1de");
      // Stored food is what fills the warehouse: a capacity of 1000 with 350 food shows
      // "650/1000mi". The subtraction is done in 64 bits.
      ShowBuildingState(Form, "Stav (volných/celkem):",
                        IntToStr(int64_t{GetFreeCapacity(Kind)} - State.Food) + "/" + IntToStr(GetFreeCapacity(Kind)) + "mi");
      Form.GroupBox12.Hide();
      break;
    default:  // temple
      Form.Label23.Hide();
      Form.Label24.Hide();
      Form.Label26.SetCaption("0,2/1de");
      ShowBuildingState(Form, "Stav (množství):", IntToStr(GetFreeCapacity(Kind)));
      Form.GroupBox12.Hide();
      break;
  }
  ArmBuildTool(Form, static_cast<uint8_t>(mcFirstSmallBuild + Kind), static_cast<uint8_t>(mcFirstLargeBuild + Kind));
}

// The gift's number indexes its base price; cash equal to that price still leaves the button
// enabled.
void CheckChildGiftPrice(TForm1& Form, int Gift) {
  Form.SpeedButton9.SetEnabled(true);
  WriteLog("Změna dárku pro dítě na: " + IntToStr(Gift));
  if (State.Money < ChildGiftBasePrice[Gift]) Form.SpeedButton9.SetEnabled(false);
}

}  // namespace

// One radio group serves three tabs, and the open tab decides what its item means. The range test
// drops -1 (nothing selected), and its upper bound holds for the building and gift lists too, so
// an item added there beyond AnimalKindCount would be ignored.
void TForm1::RadioGroup1Click(TObject*) {
  const int Item = RadioGroup1.ItemIndex();
  if (Item < 0 || Item >= AnimalKindCount) return;
  switch (TabControl1.TabIndex()) {
    case AnimalsTab: ShowAnimalKind(*this, static_cast<uint8_t>(Item)); break;
    case BuildingsTab: ShowBuildingKind(*this, Item); break;
    case FamilyTab: CheckChildGiftPrice(*this, Item); break;
    default: break;
  }
}
