// Building wear and the animal year: the farm ages every quarter and settles its animals in spring.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>

#include "platform/rtl.h"
#include "state/animals/herd.h"
#include "state/buildings/destroy_building.h"
#include "state/buildings/places.h"
#include "state/economy/inflation.h"
#include "state/economy/money.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "turn/frame/phases.h"

namespace {

int64_t Sum(std::span<const int32_t> Counts) {
  int64_t Total = 0;
  for (const int32_t Count : Counts) Total += Count;
  return Total;
}

// Ages From..To (inclusive) of a herd array.
std::span<const int32_t> Ages(std::span<const int32_t> Counts, size_t From, size_t To) {
  return Counts.subspan(From, To - From + 1);
}

// One row of the animal accounts: the animals counted, what each costs or earns at list price.
struct TAnimalAccount {
  int64_t Animals;
  int32_t Unit;
  bool Earning;
};

// A non-member of the EFS pays more for feed and gets less for milk, wool and eggs.
void BookAnimalAccounts() {
  const TGameState& S = State;
  const bool Member = S.EfsMember != 0;
  const double CostFactor = Member ? 1.0 : 1.2;
  const double EarningFactor = Member ? 1.0 : 0.8;
  const std::array<TAnimalAccount, 18> Accounts = {{
      {S.CowFemales[2] + Sum(Ages(S.CowMales.Items, 2, 10)), 10000, false},
      {Sum(Ages(S.CowFemales.Items, 3, 10)), 11000, true},
      {int64_t{S.CowFemales[0]} + S.CowMales[0], 5000, false},
      {int64_t{S.CowFemales[1]} + S.CowMales[1], 7500, false},
      {int64_t{S.GoatFemales[0]} + S.GoatMales[0] + S.GoatYoungExpected, 1500, false},
      {int64_t{S.GoatFemales[1]} + S.GoatMales[1], 2000, false},
      {Sum(Ages(S.GoatMales.Items, 2, 7)), 2500, false},
      {Sum(Ages(S.GoatFemales.Items, 2, 7)), 5000, true},
      {int64_t{S.PigFemales[0]} + S.PigMales[0] + S.PigYoungExpected, 2000, false},
      {int64_t{S.PigFemales[1]} + S.PigMales[1], 2500, false},
      {Sum(Ages(S.PigFemales.Items, 2, 8)) + Sum(Ages(S.PigMales.Items, 2, 8)), 3000, false},
      {int64_t{S.HenFemales[0]} + S.HenMales[0], 90, false},
      {Sum(S.GooseFemales.Items) + Sum(S.GooseMales.Items) + Sum(Ages(S.HenMales.Items, 1, 3)), 100, false},
      {int64_t{S.HenFemales[1]} + S.HenFemales[2], 300, true},
      {S.HenFemales[3], 250, true},
      {int64_t{S.RabbitFemales[0]} + S.RabbitMales[0], 200, false},
      {Sum(Ages(S.RabbitFemales.Items, 1, 4)) + Sum(Ages(S.RabbitMales.Items, 1, 4)), 300, false},
      {S.CowYoungExpected, 4000, false},
  }};
  for (const TAnimalAccount& Account : Accounts) {
    const int64_t PerAnimal = Round(Account.Unit * (Account.Earning ? EarningFactor : CostFactor) * S.PriceIndex / 100);
    const int64_t Amount = Account.Animals * PerAnimal;
    AddMoney(mkAnimalFeed, Account.Earning ? Amount : -Amount);
  }
}

void AddFood(int64_t Units) { State.Food = static_cast<int32_t>(State.Food + Units); }

// The oldest class of every herd becomes food, frees its places and leaves the company's value.
void RetireOldestAnimals() {
  const TGameState& S = State;
  // Only the oldest cow females give 100 and the oldest goose females 10; every other oldest
  // animal gives 1.
  AddFood(100 * int64_t{S.CowFemales[10]} + S.CowMales[10] + S.GoatFemales[7] + S.GoatMales[7] + S.PigFemales[8] +
          S.PigMales[8]);
  AddFood(10 * int64_t{S.GooseFemales[7]} + S.GooseMales[7] + S.HenFemales[3] + S.HenMales[3] + S.RabbitFemales[4] +
          S.RabbitMales[4]);
  for (uint8_t Kind = 0; Kind < AnimalKindCount; ++Kind) {
    const TAnimalHerd Herd = HerdOf(Kind);
    GivePlacesBack(Kind, int64_t{Herd.Females.back()} + Herd.Males.back());
    State.CompanyValue -= int64_t{Herd.Females.back()} * S.AnimalFemalePrice[Kind] +
                          int64_t{Herd.Males.back()} * S.AnimalMalePrice[Kind];
  }
}

// Every class moves up a year; the oldest is overwritten and age 0 is empty.
void AgeHerds() {
  for (uint8_t Kind = 0; Kind < AnimalKindCount; ++Kind) {
    const TAnimalHerd Herd = HerdOf(Kind);
    for (const std::span<int32_t> Counts : {Herd.Females, Herd.Males}) {
      for (size_t Age = Counts.size() - 1; Age > 0; --Age) Counts[Age] = Counts[Age - 1];
      Counts[0] = 0;
    }
  }
}

}  // namespace

void WearBuildings() {
  // Every record there at the start is visited once; after a removal the next record has moved
  // into the place of the lost one.
  const int32_t Records = State.Buildings.Count();
  int32_t Index = 0;
  for (int32_t Visit = 0; Visit < Records && Index < State.Buildings.Count(); ++Visit) {
    const int32_t Wear = Random(3) + 1;
    TBuilding& Building = State.Buildings[Index];
    if (Building.Kind == bkCottage || Building.Stability >= Wear) {
      if (Building.Kind != bkCottage) Building.Stability = static_cast<uint8_t>(Building.Stability - Wear);
      ++Index;
      continue;
    }
    const int32_t Before = State.Buildings.Count();
    DestroyBuilding(static_cast<uint16_t>(Index), LossByNeglect);
    if (State.Buildings.Count() == Before) ++Index;
  }
}

void TurnYoungAnimalsIntoFood() {
  if (State.Season == ssAutumn) {
    AddFood(2 * int64_t{State.HenYoung});
    State.HenYoung = 0;
    WriteLog("Umřeli kuřata");
  } else if (State.Season == ssWinter) {
    AddFood(4 * int64_t{State.RabbitYoung} + 5 * int64_t{State.GooseYoung});
    State.RabbitYoung = 0;
    State.GooseYoung = 0;
    WriteLog("Umřeli králíčci a housata");
  }
}

void SettleAnimalYear() {
  if (State.Season != ssSpring) return;
  WriteLog("VÝDĚLKY A PRODĚLKY - ZAČÁTEK");
  BookAnimalAccounts();
  // Last year's young are grown before this year's are born.
  AddFood(110 * int64_t{State.CowYoung} + 45 * int64_t{State.GoatYoung} + 60 * int64_t{State.PigYoung});
  State.CowYoung = std::exchange(State.CowYoungExpected, 0);
  State.GoatYoung = std::exchange(State.GoatYoungExpected, 0);
  State.PigYoung = std::exchange(State.PigYoungExpected, 0);
  RetireOldestAnimals();
  AgeHerds();
  WriteLog("VÝDĚLKY A PRODĚLKY - KONEC");
}

void CloseYearAccounts() {
  if (State.Season != ssSpring) return;
  State.LastYearBalance = std::exchange(State.YearBalance, 0);
  for (int Kind = 0; Kind < MoneyKindCount; ++Kind) State.LastYearByKind[Kind] = std::exchange(State.YearByKind[Kind], 0);
  // Without the state nobody holds prices back.
  const int16_t Percent = static_cast<int16_t>(State.PartyExists[ptGovernment] != 0 ? Random(5) : Random(5) + 6);
  ApplyInflation(Percent);
}
