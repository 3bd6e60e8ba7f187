// Russia's events, by its popularity: theft, agents, the helicopter and the assassins, or money,
// food, animals, a gift building and the engineers.
#include "platform/rtl.h"
#include "state/buildings/destroy_building.h"
#include "state/buildings/free_buildings.h"
#include "state/economy/money.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/map_command.h"
#include "state/screen_door.h"
#include "turn/events/party_effects.h"
#include "turn/events/party_phases.h"
#include "turn/events/row_effects.h"
#include "turn/frame/boxes.h"
#include "turn/frame/event_context.h"
#include "turn/frame/phases.h"

namespace {

const char* const Russia = "Rusko";

// Each target is drawn from the list the previous hit left; the house may be drawn (it is only
// repaired). With no buildings at all there is nothing to hit.
template <int Bombs>
void Helicopter(const TReactionRow& Row) {
  ShowRowBox(Row);
  for (int Bomb = 0; Bomb < Bombs && State.Buildings.Count() > 0; ++Bomb)
    DestroyBuilding(static_cast<uint16_t>(Random(State.Buildings.Count())), LossByAirRaid);
}

void Assassination(const TReactionRow& Row) {
  ShowRowBox(Row);
  TurnEvents.EventRoll = Random(2);
  if (TurnEvents.EventRoll == 0) {
    ShowInformation("Bohužel si to nepřežil. Pak už pro ně nebyl problém odstranit celou tvoji rodinu. Oni už s "
                    "tím mají zkušenosti.", Row.Caption);
    ShowGameOver();
    return;
  }
  ShowInformation("Naštěstí si to přežil, ale ti atentátníci ne, protože je nechal zabít car za to, že se to "
                  "nepovedlo.", Row.Caption);
}

// An animal building of the drawn kind, stocked when a worker can be found for it.
template <uint8_t BaseKind>
void GiftBuilding(const TReactionRow& Row) {
  const uint8_t Kind = static_cast<uint8_t>(Random(AnimalKindCount) + BaseKind);
  TurnEvents.EventKind = Kind;
  const bool Stocked = BuildFreeBuilding(Kind, true, fpCanGrant);
  ShowRowBoxWith(Row, Stocked ? 35 : 36);
  ArmGiftBuilding(static_cast<uint8_t>((Stocked ? mcFirstFreeStocked : mcFirstFreeEmpty) + Kind));
}

// The animals with no place are sold at the kind's female price, the sum formed in 64 bits.
template <uint16_t Count>
void AnimalGift(const TReactionRow& Row) {
  TurnEvents.EventCount = Count;
  TurnEvents.EventAmount = AddRandomAnimals(Count);
  const int64_t Sold = Count - TurnEvents.EventAmount;
  if (Sold == 0) {
    ShowRowBoxWith(Row, 34);
    return;
  }
  ShowRowBoxWith(Row, 33);
  AddMoney(mkOther, Sold * State.AnimalFemalePrice[TurnEvents.EventKind]);
}

const TReactionTable RussiaTable = {
    // 0
    {
        {0, 0, 23, Russia, MoneyEvent<-1000000>},
        {1, 1, 24, Russia, AnimalsTaken<100>},
        {2, 2, "Ruský vrtulník ti chce rozbombardovat 3 budovy.", Russia, Helicopter<3>},
        {3, 3, "Rusové na tebe spáchali atentát!", Russia, Assassination},
        {4, 5, 25, Russia},
        {6, 9, 26, Russia},
        {10, 15, 27, Russia},
    },
    // 1
    {
        {0, 0, 23, Russia, MoneyEvent<-500000>},
        {1, 1, 24, Russia, AnimalsTaken<50>},
        {2, 2, "Ruský vrtulník ti chce rozbombardovat 1 budovu.", Russia, Helicopter<1>},
        {3, 5, 25, Russia},
        {6, 10, 26, Russia},
        {11, 15, 27, Russia},
    },
    // 2
    {
        {0, 0, 23, Russia, MoneyEvent<-100000>},
        {1, 1, 24, Russia, AnimalsTaken<25>},
        {2, 5, 25, Russia},
        {6, 10, 26, Russia},
    },
    // 3
    {{0, 5, 25, Russia}},
    // 4
    {{0, 2, 25, Russia}},
    // 5
    {},
    // 6
    {{0, 2, 28, Russia, MoneyEvent<100000>}},
    // 7
    {
        {0, 2, 28, Russia, MoneyEvent<200000>},
        {3, 9, 29, Russia, FoodGift<500>},
    },
    // 8
    {
        {0, 2, 28, Russia, MoneyEvent<500000>},
        {3, 6, 29, Russia, FoodGift<1000>},
        {7, 7, 35, Russia, GiftBuilding<bkCowBarn>},
        {8, 8, 33, Russia, AnimalGift<25>},
    },
    // 9
    {
        {0, 2, 28, Russia, MoneyEvent<1000000>},
        {3, 6, 29, Russia, FoodGift<1500>},
        {7, 7, 35, Russia, GiftBuilding<bkCowBarn>},
        {8, 8, 33, Russia, AnimalGift<50>},
        {9, 9, 30, Russia, RepairAllBuildings},
        {10, 10, 31, Russia, FoodGift<15000>},
    },
    // 10
    {
        {0, 2, 28, Russia, MoneyEvent<2000000>},
        {3, 6, 29, Russia, FoodGift<3000>},
        {7, 7, 35, Russia, GiftBuilding<bkLargeCowBarn>},
        {8, 8, 33, Russia, AnimalGift<100>},
        {9, 9, 30, Russia, RepairAllBuildings},
        {10, 10, 31, Russia, FoodGift<30000>},
    },
};

}  // namespace

const TReactionPhase RussiaPhase = PartyPhase("Rusko - obliba: ", ptRussia, RussiaTable);

void RunRussiaEvents() { RunReactionPhase(RussiaPhase); }
