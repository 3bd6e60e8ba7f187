// The village council's events, by its popularity: the crowd's anger up to the family's death,
// or the neighbours' gifts and feasts.
#include <algorithm>

#include "platform/rtl.h"
#include "state/buildings/capacity.h"
#include "state/economy/money.h"
#include "state/family/popularity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/grass_fire.h"
#include "state/screen_door.h"
#include "turn/events/party_effects.h"
#include "turn/events/party_phases.h"
#include "turn/events/row_effects.h"
#include "turn/frame/boxes.h"
#include "turn/frame/event_context.h"
#include "turn/frame/phases.h"

namespace {

const char* const Village = "Obec";
const char* const Green = "Náves";

// A DogAge of 0 stands for no dog, so the table's dog rows use this as their condition and KillDog
// removes the dog by writing 0.
bool HasDog() { return State.DogAge > 0; }

void KillDog(const TReactionRow& Row) {
  ShowRowBox(Row);
  State.DogAge = 0;
}

// The loss's draw replaces r.
template <int32_t Range, int32_t Least>
void FoodLoss(const TReactionRow& Row) {
  // Random(Range) gives 0 to Range - 1, so FoodLoss<11, 50> draws 0..10 and takes 50 to 150 units
  // in steps of 10; a draw of 7 takes 120.
  TurnEvents.EventRoll = Random(Range);
  TurnEvents.EventAmount = 10 * TurnEvents.EventRoll + Least;
  ShowRowBox(Row);
  // A store below 0 feeds nobody: EatFromStore refuses it, so the household turns to money
  // instead.
  State.Food -= static_cast<int32_t>(TurnEvents.EventAmount);  // may fall below 0
}

// Each window costs 500, with no price index applied: BrokenWindows<5, 5> breaks 5 to 9 for 2500
// to 4500, while <3, 1> breaks 1 to 3 for 500 to 1500.
template <int32_t Range, int32_t Least>
void BrokenWindows(const TReactionRow& Row) {
  TurnEvents.EventRoll = Random(Range);
  TurnEvents.EventAmount = TurnEvents.EventRoll + Least;
  ShowRowBox(Row);
  AddMoney(mkOther, -500 * TurnEvents.EventAmount);
}

// The number drawn goes straight to TakeAnimals and, unlike in FoodLoss, is not written to
// EventRoll here; Slaughter<11, 10> asks for 10 to 20 animals, <4, 2> for 2 to 5.
template <int32_t Range, uint16_t Least>
void Slaughter(const TReactionRow& Row) {
  TakeAnimals(Row, static_cast<uint16_t>(Random(Range) + Least));
}

template <int32_t Range, int Least>
void Fire(const TReactionRow& Row) {
  // The amount is what BurnRandomGrass returns, not what was asked for, so a result of 0 shows the
  // player no box.
  TurnEvents.EventAmount = BurnRandomGrass(Random(Range) + Least);
  if (TurnEvents.EventAmount > 0) ShowRowBox(Row);
}

// Whatever the partner status: the pills are paid and the wife's mood falls.
void BeatenWife(const TReactionRow& Row) {
  ShowRowBox(Row);
  AddMoney(mkOther, -10000);
  ChangePopularity(State.PartnerPopularity, -2);
}

// Staying at home costs nothing. Going is decided by one even draw: 0 ends in the family's death,
// 1 in survival with or without a bill.
void TrapOnTheGreen(const TReactionRow& Row) {
  if (!AskRow(Row)) {
    ShowInformation("Zůstal jsi raději doma.", Green);
    return;
  }
  ShowInformation("Byla to past. Lidé tam na tebe čekali s vidlemi.", Village);
  TurnEvents.EventRoll = Random(2);
  if (TurnEvents.EventRoll == 0) {
    ShowInformation("Nepřežil jsi. Pro lidi už pak nebyl problém zabít zbytek tvé rodiny.", Village);
    ShowGameOver();
  } else if (GetFreeCapacity(bkVetStation) > 0) {
    // Free treatment depends on capacity left in the vet stations; a station with none left leads
    // to the bill below, just as having no station does.
    ShowInformation("Tak tak jsi přežil. Jelikož máš veterinu, léčba tě nic nestála, protože ses uzdravil tam.",
                    Village);
  } else {
    ShowInformation("Tak tak jsi přežil. Léčba stála 15000 Kč.", Village);
    AddMoney(mkOther, -15000);
  }
}

void AttackOnTheHouse(const TReactionRow& Row) {
  if (AskRow(Row)) {
    ShowInformation("Útok odražen! Munice a úplatky policii stály 50000 Kč.", Village);
    AddMoney(mkOther, -50000);
    return;
  }
  // Random(5) gives 0..4, so the damage is 30000 to 70000 in steps of 10000, against the fixed
  // 50000 for shooting; a draw of 3 costs 60000.
  TurnEvents.EventAmount = 10000 * Random(5) + 30000;
  ShowInformation("Lidé ti způsobili škody za " + IntToStr(TurnEvents.EventAmount) + "Kč.", Village);
  AddMoney(mkOther, -TurnEvents.EventAmount);
}

// In debt the village pays at once; otherwise it promises one more rescue from debt.
void DebtHelp(const TReactionRow& Row) {
  if (State.Money < 0) {
    // PriceIndex counts in percent, so this is 100000 at index 100 and 150000 at 150. It is set
    // before the box because the row's text quotes it as {A}.
    TurnEvents.EventAmount = int64_t{1000} * State.PriceIndex;
    ShowRowBox(Row);
    AddMoney(mkOther, TurnEvents.EventAmount);
    return;
  }
  // The row's own text speaks of a sum handed over, and none is paid on this path, so the promise
  // brings its own text.
  ShowRowBoxWith(Row, "Lidé z vesnice se dohodli, že až budeš v dluzích, finančně tě podpoří.");
  // The counter is a byte: a promise beyond 255 is not wrapped into none.
  State.RelativesHelpLeft = static_cast<uint8_t>(std::min(State.RelativesHelpLeft + 1, 255));
}

// Levels 6..9 share one form: money, then a middle and a late row whose amounts grow.
TReactionLevel Neighbourly(TRowEffect Money, TEventText MiddleText, TRowEffect Middle, TEventText LateText,
                           TRowEffect Late) {
  return {
      {0, 2, 9, Village, Money},
      {3, 5, MiddleText, Village, Middle},
      {6, 10, LateText, Village, Late},
  };
}

// The index into the table is the popularity level, so the order of the blocks matters and level 5
// keeps its place with an empty list. A row starts with the inclusive bounds of r. Its text is
// either a string or a number that levels can share, as 1 for the killed dog in levels 0 to 2.
// Effect and condition may be left out.
const TReactionTable VillageTable = {
    // 0
    {
        {0, 0, "Leckdo tě zabil i s celou tvoji rodinou.", Village, EndGame},
        {1, 1, 0, Village, DrawnMoneyEvent<-1000, 11, -5000>},
        {2, 2, 1, Village, KillDog, HasDog},
        // The pick is drawn before anything is tested: no condition of the table.
        {3, 3, "Dav rozzuřených lidí ti zabil tvoje dítě, které se jmenuje {N}!", Village,
         PickedChildKilled<TChildSex::Any>},
        {4, 4, 2, Village, FoodLoss<11, 50>},
        {5, 5, 3, Village, BrokenWindows<5, 5>},
        {6, 6, 4, Village, Slaughter<11, 10>},
        {7, 7, "Zahlédl si, jak se něco děje na návsi. Půjdeš se tam podívat?", Green, TrapOnTheGreen},
        {8, 8, 5, Village, Fire<5, 5>},
        {9, 9, "Lidé z vesnice právě útočí na tvůj dům. Poručíš zaměstnancům střílet?", Village, AttackOnTheHouse},
        {10, 10, 6, Village, BeatenWife},
    },
    // 1
    {
        {0, 0, 0, Village, DrawnMoneyEvent<-1000, 8, -3000>},
        {1, 1, 1, Village, KillDog, HasDog},
        {2, 2, 2, Village, FoodLoss<8, 30>},
        {3, 3, 3, Village, BrokenWindows<3, 3>},
        {4, 4, 4, Village, Slaughter<6, 5>},
        {5, 5, 7, Village},
        {6, 6, 5, Village, Fire<4, 2>},
        {7, 7, 6, Village, BeatenWife},
        {8, 15, 7, Village},
    },
    // 2
    {
        {0, 0, 0, Village, DrawnMoneyEvent<-500, 6, -500>},
        {1, 1, 1, Village, KillDog, HasDog},
        {2, 2, 2, Village, FoodLoss<4, 10>},
        {3, 3, 3, Village, BrokenWindows<3, 1>},
        {4, 4, 4, Village, Slaughter<4, 2>},
        {5, 10, 7, Village},
    },
    // 3
    {
        {0, 0, 8, Village, MoneyEvent<-500>},
        {1, 5, 7, Village},
    },
    // 4
    {{0, 0, 8, Village, MoneyEvent<-500>}},
    // 5
    {},
    // 6
    Neighbourly(MoneyEvent<5000>, "Sousedé tě pozvali na oslavu. Jako výslužku sis odnesl 15 jídla.", BoxThenFood<15>,
                "Sousedka přišla na kus řeči a donesla ti koláč, z kterého jsou 2 jídla.", BoxThenFood<2>),
    // 7
    Neighbourly(MoneyEvent<20000>, "Sousedé tě pozvali na oslavu narozenin. Jako výslužku sis odnesl 30 jídla.",
                BoxThenFood<30>,
                "Sousedka přišla na kus řeči a donesla ti mísu koláčů, z kterých je 10 jídla.", BoxThenFood<10>),
    // 8
    Neighbourly(MoneyEvent<50000>, 10, FoodGift<75>,
                "Sousedé tě pozvali na zabijačku. Jako výslužku sis odnesl 50 jídla.", BoxThenFood<50>),
    // 9
    Neighbourly(MoneyEvent<100000>, 10, FoodGift<150>,
                "Sousedé tě pozvali na hody. Jako výslužku sis odnesl 100 jídla.", BoxThenFood<100>),
    // 10
    {
        {0, 2, 9, Village, MoneyEvent<200000>},
        {3, 5, 10, Village, FoodGift<300>},
        {6, 10, "Sousedé tě pozvali na velikou hostinu. Jako výslužku sis odnesl 250 jídla.", Village,
         BoxThenFood<250>},
        {11, 11, "Lidé z vesnice vědí o tvých dluzích, a proto se složili a dali ti {A} Kč za to, že pomáháš obci.",
         Village, DebtHelp},
    },
};

}  // namespace

// Objects of one file are initialised from top to bottom, so the table has to stay above this line
// to be filled when PartyPhase gets it.
const TReactionPhase VillagePhase = PartyPhase("Obec - obliba: ", ptVillage, VillageTable);

void RunVillageEvents() { RunReactionPhase(VillagePhase); }
