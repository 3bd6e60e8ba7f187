/*
 * Composes the one-line text for a building from its record: name and free places first, then each
 * supply still lacking, and stability once an inspection is done.
 */
#include "ui/main_window/building_text.h"

#include <array>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/buildings/staff_category.h"

namespace {

// Indexed by small kind, so the order must follow the kind numbers.
constexpr std::array<const char*, LargeKindOffset> ShortNames = {
    "Kravín",     "Kozín",   "Chlív",    "Husín",    "Kurník", "Králíkarna",
    "Elektrárna", "Vodárna", "Veterina", "Ubytovna", "Sklad",  "Chrám"};

// Staff still lacking, in persons: work units over the units one person gives. Vets count one
// unit each and are written as a whole number.
std::string StaffText(const TBuilding& Building) {
  const uint8_t Category = GetStaffCategory(Building.Kind);
  if (Category == 0) RaiseNoStaffCategory();
  // Categories count from 1 and the tables from 0; category 0 would index at -1, hence the check
  // above.
  const int Kind = Category - 1;
  const std::string Label = std::string(" ").append(EmployeeKindText[Kind]).append(":");
  if (Kind == ekVet) return Label + IntToStr(Building.StaffNeeded);
  // If one person gave 5 units, 1 missing unit would read as 0.2 of a person.
  return Label + FloatToStrG1(static_cast<double>(Building.StaffNeeded) / WorkUnitsPerPerson[Kind]);
}

}  // namespace

void GetShortBuildingName(uint8_t Kind, std::string& Name) {
  // With twelve names, kind 13 gives 13 % 12 = 1, "Kozín".
  if (Kind <= bkLargeTemple) Name = ShortNames[Kind % LargeKindOffset];
}

std::string FormatBuildingHint(const TBuilding& Building) {
  std::string Name;
  GetShortBuildingName(Building.Kind, Name);
  std::string Text = Name + ": Volné: " + IntToStr(Building.FreePlaces);
  if (!IsWorking(Building)) Text += "; potřebuje ještě:";
  if (Building.ElectricityNeeded > 0) Text += " Elektřina: " + IntToStr(Building.ElectricityNeeded);
  if (Building.WaterNeeded > 0) Text += " Voda:" + IntToStr(Building.WaterNeeded);
  if (Building.StaffNeeded > 0) Text += StaffText(Building);
  if (State.InspectionDone == 1) Text += " Stabililita:" + IntToStr(Building.Stability);
  return Text;
}
