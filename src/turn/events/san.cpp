// The SAN's events, by its popularity: killed animals, curses, poison, snakes and nightmares, or
// cows, statues, food, artists, slaves who repair and a gift temple.
#include <cstdint>

#include "platform/rtl.h"
#include "state/animals/stock.h"
#include "state/economy/living_standard.h"
#include "state/economy/money.h"
#include "state/family/popularity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/screen_door.h"
#include "turn/events/party_effects.h"
#include "turn/events/party_phases.h"
#include "turn/events/row_effects.h"
#include "turn/frame/boxes.h"
#include "turn/frame/event_context.h"
#include "turn/frame/phases.h"

namespace {

const char* const San = "SAN";

// Females of a kind drawn from three, then the box, also when none were there.
void KillDrawnKind(const TReactionRow& Row, uint8_t FirstKind, int32_t LeastCount, int32_t CountRange) {
  TurnEvents.EventKind = static_cast<uint8_t>(Random(3) + FirstKind);
  const int32_t Count = CountRange > 0 ? Random(CountRange) + LeastCount : LeastCount;
  TurnEvents.EventAmount = RemoveFemaleAnimals(TurnEvents.EventKind, static_cast<uint16_t>(Count));
  GetAnimalGenitivePlural(TurnEvents.EventKind, TurnEvents.EventName);
  ShowRowBox(Row);
}

// A cow, a goat or a pig.
template <uint16_t Count>
void Impaled(const TReactionRow& Row) {
  KillDrawnKind(Row, akCow, Count, 0);
}

// A goose, a hen or a rabbit; the count is drawn after the kind.
template <int32_t Least, int32_t Range>
void Tigers(const TReactionRow& Row) {
  KillDrawnKind(Row, akGoose, Least, Range);
}

void PoisonedWater(const TReactionRow& Row) {
  ShowRowMoney(Row, -50000);
  for (uint8_t Kind = 0; Kind < AnimalKindCount; ++Kind) RemoveAnimalsPercent(Kind, 15);
}

// The draw replaces r before any box; the row's text opens both outcomes.
void Snakes(const TReactionRow& Row) {
  TurnEvents.EventRoll = Random(2);
  if (TurnEvents.EventRoll == 0) {
    ShowInformation(RowText(Row) + " Zemřel jsi na otravu.", Row.Caption);
    ShowGameOver();
    return;
  }
  ShowInformation(RowText(Row) + " Málem jsi zemřel na otravu. Sérum stálo 15000 Kč.", Row.Caption);
  AddMoney(mkOther, -15000);
}

// Only the partner: a running pregnancy and the other family fields stay.
void VoodooKilling(const TReactionRow& Row) {
  ShowRowBox(Row);
  State.PartnerStatus = psSingle;
}

// Only children under 15 whose popularity is above 0, married or not.
void ChildrenFrightened(const TReactionRow& Row) {
  ShowRowBox(Row);
  for (int Slot = 0; Slot < State.ChildCount; ++Slot)
    if (State.ChildAge[Slot] < 15 && PopularityValue(State.ChildPopularity[Slot]) > 0)
      ChangePopularity(State.ChildPopularity[Slot], -1);
}

void WifeFrightened(const TReactionRow& Row) {
  ShowRowBox(Row);
  ChangePopularity(State.PartnerPopularity, -1);
}

// The cows with no place are sold at once with no box of their own, the sum formed in 64 bits;
// then the money with the text of both.
template <uint16_t Cows, int64_t Amount>
void CowsAndMoney(const TReactionRow& Row) {
  TurnEvents.EventKind = static_cast<uint8_t>(Cows);
  TurnEvents.EventCount = AddFemaleAnimals(akCow, Cows);
  const int64_t Sold = Cows - TurnEvents.EventCount;
  if (Sold > 0) AddMoney(mkOther, Sold * State.AnimalFemalePrice[akCow]);
  ShowRowMoney(Row, Amount);
}

// The family's popularity: 5 more (at most 10) after the show, 10 after the parade. Married
// children are delighted too.
void RaiseFamily(uint8_t& Popularity, bool ToTheTop) {
  if (ToTheTop) {
    Popularity = 10;
  } else {
    ChangePopularity(Popularity, 5);
  }
}

template <int VillageRaise, bool ToTheTop>
void Artists(const TReactionRow& Row) {
  ShowRowBox(Row);
  ChangePopularity(State.PartyPopularity[ptVillage], VillageRaise);
  if (HasPartner()) RaiseFamily(State.PartnerPopularity, ToTheTop);
  for (int Slot = 0; Slot < State.ChildCount; ++Slot) RaiseFamily(State.ChildPopularity[Slot], ToTheTop);
}

// A nightmare that costs 10 to the power of the living standard.
void LivingStandardNightmare(const TReactionRow& Row) {
  const uint8_t Standard = GetLivingStandard();
  ShowRowMoney(Row, -Round(Power(10, Standard)));
}

bool HasTempleReligion() { return ReligionHasTemples(State.Religion); }

const TReactionTable SanTable = {
    // 0
    {
        {0, 0, 57, San, Impaled<20>},
        {1, 1, 58, San, Tigers<80, 41>},
        {2, 2, 59, San, MoneyEvent<-300000>},
        {3, 3, 60, San, PoisonedWater},
        {4, 4, 61, San, MoneyEvent<-10000>},
        {5, 5, "Někdo ti pomocí woo-doo zabil manželku.", San, VoodooKilling, HasPartner},
        {6, 6, "Napadlo tě několik jedovatých hadů.", San, Snakes},
        {7, 7, "Tajemná postava z tvé noční můry ti ve snu před očima zabila rodinu. Když ses vzbudil, zjistil jsi, "
               "že jsou opravdu mrtví.", San, KillFamily, HasFamily},
        {8, 8, 61, San, LivingStandardNightmare},
        {9, 13, 62, San},
    },
    // 1
    {
        {0, 0, 57, San, Impaled<10>},
        {1, 1, 58, San, Tigers<40, 41>},
        {2, 2, 59, San, MoneyEvent<-150000>},
        {3, 3, 60, San, PoisonedWater},
        {4, 4, 61, San, MoneyEvent<-10000>},
        {5, 5, 64, San, ChildrenFrightened, HasChildren},
        {6, 6, 65, San, WifeFrightened, HasPartner},
        {7, 11, 62, San},
    },
    // 2
    {
        {0, 0, 57, San, Impaled<5>},
        {1, 1, 58, San, Tigers<20, 21>},
        {2, 2, 64, San, ChildrenFrightened, HasChildren},
        {3, 3, 65, San, WifeFrightened, HasPartner},
        {4, 8, 62, San},
    },
    // 3
    {
        {0, 0, 58, San, Tigers<10, 11>},
        {1, 1, 65, San, WifeFrightened, HasPartner},
        {2, 6, 62, San},
    },
    // 4
    {
        {0, 0, 65, San, WifeFrightened, HasPartner},
        {1, 5, 62, San},
    },
    // 5
    {},
    // 6
    {
        {0, 0, 66, San, CowsAndMoney<10, 100000>},
        {1, 5, 67, San},
    },
    // 7
    {
        {0, 0, 66, San, CowsAndMoney<25, 250000>},
        {1, 1, 68, San, Artists<2, false>},
        {2, 2, 70, San, DrawnMoneyEvent<1, 99001, 1000>},
        {3, 7, 67, San},
    },
    // 8
    {
        {0, 0, 66, San, CowsAndMoney<50, 500000>},
        {1, 1, 68, San, Artists<2, false>},
        {2, 2, 70, San, DrawnMoneyEvent<1, 99001, 1000>},
        {3, 3, 72, San, FoodGift<2000>},
        {4, 4, 73, San, RepairAllBuildings},
        {5, 9, 67, San},
    },
    // 9
    {
        {0, 0, 66, San, CowsAndMoney<75, 750000>},
        {1, 1, 69, San, Artists<5, true>},
        {2, 2, 71, San, DrawnMoneyEvent<1, 990001, 10000>},
        {3, 3, 72, San, FoodGift<5000>},
        {4, 4, 73, San, RepairAllBuildings},
        {5, 5, 74, San, EmptyGiftBuilding<bkTemple>, HasTempleReligion},
        {6, 10, 67, San},
    },
    // 10
    {
        {0, 0, 66, San, CowsAndMoney<100, 1000000>},
        {1, 1, 69, San, Artists<5, true>},
        {2, 2, 71, San, DrawnMoneyEvent<1, 990001, 10000>},
        {3, 3, 72, San, FoodGift<10000>},
        {4, 4, 73, San, RepairAllBuildings},
        {5, 5, 74, San, EmptyGiftBuilding<bkLargeTemple>, HasTempleReligion},
        {6, 10, 67, San},
    },
};

}  // namespace

const TReactionPhase SanPhase = PartyPhase("SAN - obliba: ", ptSan, SanTable);

void RunSanEvents() { RunReactionPhase(SanPhase); }
