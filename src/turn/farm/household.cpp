// Household upkeep and the dog: every quarter the family, the staff and the dog are fed from the
// food store or with money, and food that has no room in the warehouses rots.
#include <array>
#include <cstdint>

#include "platform/rtl.h"
#include "state/buildings/capacity.h"
#include "state/economy/money.h"
#include "state/economy/price_index.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/screen_door.h"
#include "turn/frame/boxes.h"
#include "turn/frame/phases.h"

namespace {

constexpr int32_t AdultMeal = 50;

// A quarter's upkeep of an unmarried child of a range of ages (base crowns, food units).
struct TChildUpkeep {
  uint8_t FromAge;
  int32_t Money;
  int32_t Food;          // 0: the child gets no food from the store
  int32_t MoneyForFood;  // paid when the store has too little
};
constexpr std::array<TChildUpkeep, 6> ChildUpkeep = {{
    {0, 2000, 0, 0},
    {1, 4000, 0, 0},
    {3, 1000, 20, 2000},
    {7, 1500, 25, 2500},
    {11, 3000, 40, 4000},
    {16, 4000, 50, 5000},
}};

const TChildUpkeep& UpkeepAtAge(uint8_t Age) {
  size_t Row = 0;
  while (Row + 1 < ChildUpkeep.size() && Age >= ChildUpkeep[Row + 1].FromAge) ++Row;
  return ChildUpkeep[Row];
}

// Food units a person of each staff kind eats in a quarter.
constexpr std::array<int64_t, EmployeeKindCount> StaffMeal = {15, 20, 20, 20};

bool EatFromStore(int32_t Units) {
  if (State.Food < Units) return false;
  State.Food -= Units;
  return true;
}

void FeedPlayer() {
  if (!EatFromStore(AdultMeal)) AddMoney(mkFamily, -IndexedAmount(5000));
}

// Her popularity is a byte that may wrap here; the family phases read it back as 0.
void FeedWife() {
  if (State.PartnerStatus != psWife || EatFromStore(AdultMeal)) return;
  const int64_t Upkeep = IndexedAmount(5000);
  if (State.Money > Upkeep) {
    AddMoney(mkFamily, -Upkeep);
    return;
  }
  ShowInformation("Nejsou peníze ani jídlo pro manželku, její obliba se snižuje o 3.", "Manželka");
  WriteLog("Nedostatek jídla a peněz pro manželku");
  State.PartnerPopularity = static_cast<uint8_t>(State.PartnerPopularity - 3);
  AddMoney(mkFamily, -IndexedAmount(2000));
}

// True when the child got its upkeep.
bool FeedChild(uint8_t Age) {
  const TChildUpkeep& Upkeep = UpkeepAtAge(Age);
  const int64_t Amount = IndexedAmount(Upkeep.Money);
  if (State.Money <= Amount) return false;
  AddMoney(mkFamily, -Amount);
  if (Upkeep.Food > 0 && !EatFromStore(Upkeep.Food)) AddMoney(mkFamily, -IndexedAmount(Upkeep.MoneyForFood));
  return true;
}

// One child left without upkeep costs every unmarried child popularity, the fed ones too.
void FeedChildren() {
  bool Shortage = false;
  for (int Child = 0; Child < State.ChildCount; ++Child)
    if (State.ChildMarried[Child] == 0 && !FeedChild(State.ChildAge[Child])) Shortage = true;
  if (!Shortage) return;
  ShowInformation("Nemáš jídlo ani peníze pro děti. Jejich obliba se snižuje o 2.", "Děti");
  WriteLog("Nedostatek jídla a peněz pro děti");
  for (int Child = 0; Child < State.ChildCount; ++Child)
    if (State.ChildMarried[Child] == 0)
      State.ChildPopularity[Child] = static_cast<uint8_t>(State.ChildPopularity[Child] - 2);
}

// Food bought for the staff costs the buying price plus 10 Kč a unit, not scaled by the index.
void FeedStaff() {
  WriteLog("Jídlo nebo peníze pro zaměstnance:");
  for (int Kind = ekWorker; Kind <= ekVet; ++Kind) {
    const int64_t Need = StaffMeal[Kind] * State.EmployeeCount[Kind];
    if (Need <= State.Food)
      State.Food = static_cast<int32_t>(State.Food - Need);
    else
      AddMoney(mkEmployees, -(int64_t{State.FoodBuyPrice} + 10) * Need);
  }
}

void ShowFood() { ShowStatusPanel(spFood, IntToStr(State.Food)); }

// What does not fit into the warehouses is sorted into other houses, and some of it is lost.
void RotSurplusFood() {
  const int32_t Room = GetFreeCapacity(bkWarehouse);
  if (State.Food <= Room) return;
  const int32_t Lost = (State.Food - Room) / 100 * (Random(11) + 5);
  State.Food -= Lost;
  if (Lost > 0)
    ShowMinorInformation("Jelikož se již tvé zásoby jídla nevejdou do skladu, museli se roztřídit po různých domech. "
                         "Takže nakonec shnilo nebo zmizelo " + IntToStr(Lost) + " jídla.",
                         "Sklad");
  WriteLog("Ztraceno " + IntToStr(Lost) + " jídla ze skladů");
}

}  // namespace

void FeedHousehold() {
  FeedPlayer();
  FeedWife();
  FeedChildren();
  FeedStaff();
  ShowFood();
  RotSurplusFood();
  ShowFood();
}

void KeepDog() {
  if (State.DogAge == 0) return;
  WriteLog("Peníze pro psa");
  // The dog eats only when more than its 10 units are in store.
  if (State.Food > 10)
    State.Food -= 10;
  else
    AddMoney(mkFamily, -IndexedAmount(1000));
  if (State.Season == ssSpring) ++State.DogAge;
  if (State.DogAge != 10) return;
  State.DogAge = 0;
  WriteLog("Umřel ti pes");
  if (AskYesNo("Umřel ti pes. Chceš si koupit nového?", "Pes")) {
    AddMoney(mkFamily, -int64_t{State.PriceIndex} * 10);
    State.DogAge = 1;
  }
}
