// The USA's events, by their popularity: vanished animals, lawsuits, bombings, the commando and
// the assassins, or money, animals, food aid, repairs and gift buildings.
#include <cstdint>

#include "platform/rtl.h"
#include "state/buildings/destroy_building.h"
#include "state/family/popularity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/events/party_effects.h"
#include "turn/events/party_phases.h"
#include "turn/events/row_effects.h"
#include "turn/frame/event_context.h"
#include "turn/frame/phases.h"

namespace {

const char* const Usa = "USA";

// Every building standing when the walk begins, but the witch's cottage, is hit once in list
// order. A destroyed building may leave the list (the next one moves into its index) or stay
// repaired (the house, a dormitory), and then it is not hit again.
void BombEveryBuilding(uint8_t Strength) {
  const int32_t Standing = State.Buildings.Count();
  int32_t Index = 0;
  for (int32_t Walked = 0; Walked < Standing && Index < State.Buildings.Count(); ++Walked) {
    TBuilding& Building = State.Buildings[Index];
    if (Building.Kind == bkCottage) {
      ++Index;
    } else if (Building.Stability < Strength) {
      const int32_t Before = State.Buildings.Count();
      DestroyBuilding(static_cast<uint16_t>(Index), LossByAirRaid);
      if (State.Buildings.Count() == Before) ++Index;
    } else {
      Building.Stability = static_cast<uint8_t>(Building.Stability - Strength);
      ++Index;
    }
  }
}

// The strength is drawn before the box that names it; the other parties take the player's side
// afterwards.
template <int32_t Least, int Russia, int Government, int Village>
void Bombing(const TReactionRow& Row) {
  TurnEvents.EventKind = static_cast<uint8_t>(Random(11) + Least);
  ShowRowBox(Row);
  BombEveryBuilding(TurnEvents.EventKind);
  // A party that does not side with the player keeps its byte as it is.
  if constexpr (Russia != 0) ChangePopularity(State.PartyPopularity[ptRussia], Russia);
  ChangePopularity(State.PartyPopularity[ptGovernment], Government);
  ChangePopularity(State.PartyPopularity[ptVillage], Village);
}

void Commando(const TReactionRow& Row) { TakeAnimals(Row, static_cast<uint16_t>(Random(50))); }

template <int32_t Units>
void FoodAid(const TReactionRow& Row) {
  FoodGift<Units>(Row);
  ChangePopularity(State.PartyPopularity[ptSan], -1);
}

template <int64_t Amount>
void PublicPayment(const TReactionRow& Row) {
  ShowRowMoney(Row, Amount);
  ChangePopularity(State.PartyPopularity[ptRussia], -1);
  ChangePopularity(State.PartyPopularity[ptGovernment], -2);
  ChangePopularity(State.PartyPopularity[ptVillage], -3);
}

const TReactionTable UsaTable = {
    // 0
    {
        {0, 0, 42, Usa, AnimalsTaken<30>},
        {1, 1, 43, Usa, MoneyEvent<-100000>},
        {2, 2, 44, Usa, BoxThenPopularity<ptVillage, 1>},
        {3, 3, 45, Usa, MoneyEvent<-500000>},
        {4, 4, 46, Usa, Bombing<20, 0, 1, 2>},
        {5, 5, 47, Usa, Commando},
        {6, 6, 48, Usa, Bombing<40, 1, 2, 3>},
        {7, 7, "Americké komando ti postřílelo celou rodinu.", Usa, KillFamily, HasFamily},
        {8, 8, "USA na tebe spáchaly úspěšný atentát!", Usa, EndGame},
        {9, 13, 41, Usa},
    },
    // 1
    {
        {0, 0, 42, Usa, AnimalsTaken<30>},
        {1, 1, 43, Usa, MoneyEvent<-100000>},
        {2, 2, 44, Usa, BoxThenPopularity<ptVillage, 1>},
        {3, 3, 45, Usa, MoneyEvent<-200000>},
        {4, 4, 46, Usa, Bombing<10, 0, 1, 2>},
        {5, 5, 47, Usa, Commando},
        {6, 10, 41, Usa},
    },
    // 2
    {
        {0, 0, 42, Usa, AnimalsTaken<30>},
        {1, 1, 43, Usa, MoneyEvent<-100000>},
        {2, 2, 44, Usa, BoxThenPopularity<ptVillage, 1>},
        {3, 3, 45, Usa, MoneyEvent<-100000>},
        {4, 8, 41, Usa},
    },
    // 3
    {
        {0, 0, 42, Usa, AnimalsTaken<30>},
        {1, 1, 43, Usa, MoneyEvent<-100000>},
        {2, 6, 41, Usa},
    },
    // 4
    {{0, 4, 41, Usa}},
    // 5
    {},
    // 6
    {{0, 4, "Americký velvyslanec tě pochválil za tvůj postoj k jeho zemi.", Usa}},
    // 7
    {
        {0, 0, 49, Usa, MoneyEvent<200000>},
        {1, 1, 50, Usa, AnimalsGiven<20>},
        {2, 6, 51, Usa},
    },
    // 8
    {
        {0, 0, 49, Usa, MoneyEvent<400000>},
        {1, 1, 50, Usa, AnimalsGiven<30>},
        {2, 2, 52, Usa, MoneyEvent<1000000>},
        {3, 3, 53, Usa, FoodAid<10000>},
        {4, 8, 51, Usa},
    },
    // 9
    {
        {0, 0, 49, Usa, MoneyEvent<600000>},
        {1, 1, 50, Usa, AnimalsGiven<40>},
        {2, 2, 52, Usa, MoneyEvent<1500000>},
        {3, 3, 53, Usa, FoodAid<30000>},
        {4, 4, 54, Usa, PublicPayment<2000000>},
        {5, 5, 55, Usa, RepairAllBuildings},
        {6, 6, 56, Usa, EmptyGiftBuilding<bkPowerStation>},
        {7, 7, 56, Usa, EmptyGiftBuilding<bkWaterworks>},
        {8, 8, 56, Usa, EmptyGiftBuilding<bkVetStation>},
        {9, 13, 51, Usa},
    },
    // 10
    {
        {0, 0, 49, Usa, MoneyEvent<800000>},
        {1, 1, 50, Usa, AnimalsGiven<50>},
        {2, 2, 52, Usa, MoneyEvent<2000000>},
        {3, 3, 53, Usa, FoodAid<50000>},
        {4, 4, 54, Usa, PublicPayment<3000000>},
        {5, 5, 55, Usa, RepairAllBuildings},
        {6, 6, 56, Usa, EmptyGiftBuilding<bkLargePowerStation>},
        {7, 7, 56, Usa, EmptyGiftBuilding<bkLargeWaterworks>},
        {8, 8, 56, Usa, EmptyGiftBuilding<bkLargeVetStation>},
        {9, 13, 51, Usa},
    },
};

}  // namespace

const TReactionPhase UsaPhase = PartyPhase("USA - obliba: ", ptUsa, UsaTable);

void RunUsaEvents() { RunReactionPhase(UsaPhase); }
