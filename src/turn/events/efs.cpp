// The EFS's events for its member, by its popularity, and the favours it withdraws when that
// has fallen.
#include "turn/events/efs.h"

#include <algorithm>

#include "platform/rtl.h"
#include "state/family/popularity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/events/row_effects.h"
#include "turn/frame/boxes.h"
#include "turn/frame/event_context.h"
#include "turn/frame/phases.h"

namespace {

const char* const Efs = "EFS";

// Decides whether the EFS's own events run at all: EfsPhase carries it as its condition.
// WithdrawEfsFavours asks PartyExists instead, so it also reaches a player who is no longer a
// member.
bool IsEfsMember() { return State.EfsMember != 0; }

// The fine's Random(5) is a second draw of the row; EventRoll keeps r.
template <int64_t Step>
void Fine(const TReactionRow& Row) {
  // Random(5) gives 0..4, so the fine is one to five steps. With Step 100000 the sum handed on
  // lies between -100000 and -500000; the minus sign makes it a loss.
  ShowRowMoney(Row, -(Random(5) + 1) * Step);
}

template <uint8_t Points>
void TaxRise(const TReactionRow& Row) {
  // Set before the box because text 78 shows the rise through {K}, which reads EventKind.
  TurnEvents.EventKind = Points;
  ShowRowBox(Row);
  State.EfsTaxRate = static_cast<uint8_t>(State.EfsTaxRate + Points);
}

// Lowers the tax by up to Most points, never below 0; the text shows the cut.
template <uint8_t Most>
void TaxCut(const TReactionRow& Row) {
  // The smaller of the two keeps the byte from wrapping below 0. With a rate of 2, TaxCut<3>
  // announces 2 % and leaves the rate at 0.
  TurnEvents.EventKind = std::min(Most, State.EfsTaxRate);
  ShowRowBox(Row);
  State.EfsTaxRate = static_cast<uint8_t>(State.EfsTaxRate - TurnEvents.EventKind);
}

// Clears the membership alone, which ends the EFS's events and its yearly tax. The tax rate and
// the subsidy level stay as they were.
void Expel(const TReactionRow& Row) {
  ShowRowBox(Row);
  State.EfsMember = 0;
}

// The food comes before the box, regardless of the warehouses (the household deals with more).
template <int32_t Units, int64_t Amount>
void FoodAndMoney(const TReactionRow& Row) {
  // Text 86 names the food through {B}, which reads EventCount, so the count must stand there
  // before the box is shown.
  TurnEvents.EventCount = Units;
  State.Food += Units;
  ShowRowMoney(Row, Amount);
}

// Level 1 pays 200 and level 2 pays 500 per point of PriceIndex each quarter
// (PayQuarterlyAllowances). At an index of 100 that is the 20000 and 50000 Kč the texts promise.
template <uint8_t Level>
void Subsidy(const TReactionRow& Row) {
  ShowRowBox(Row);
  State.EfsSubsidy = Level;
}

void NoTaxes(const TReactionRow& Row) {
  ShowRowBox(Row);
  State.EfsTaxRate = 0;
}

// Condition of the tax-cut and no-tax rows: at a rate of 0 their boxes would announce a relief
// that changes nothing.
bool TaxesToCut() { return State.EfsTaxRate > 0; }

// Makes the subsidy climb one level at a time: the rows for level 1 ask for level 0, and the row
// for level 2 asks for level 1.
template <uint8_t Level>
bool SubsidyIs() {
  return State.EfsSubsidy == Level;
}

// One group for each popularity 0..10. A row gives the first and last roll it answers, its text (a
// number or the words themselves), the caption, then optionally an effect and a condition. Within
// a group the ranges follow on without gaps or overlaps, and rolls beyond the last range match no
// row. At popularity 9, roll 6 offers the subsidy, 7..11 bring mere praise and 12 brings nothing.
const TReactionTable EfsTable = {
    // 0
    {
        {0, 0, 75, Efs, BuyPriceEvent<20>},
        {1, 1, 77, Efs, Fine<100000>},
        {2, 2, 78, Efs, TaxRise<5>},
        {3, 3, 79, Efs, SellPriceEvent<-25>},
        {4, 4, "Na schůzi EFS bylo rozhodnuto o tvém vyloučení!", Efs, Expel},
        {5, 9, 83, Efs},
    },
    // 1
    {
        {0, 0, 75, Efs, BuyPriceEvent<10>},
        {1, 1, 77, Efs, Fine<50000>},
        {2, 2, 78, Efs, TaxRise<3>},
        {3, 3, 79, Efs, SellPriceEvent<-20>},
        {4, 8, 83, Efs},
    },
    // 2
    {
        {0, 0, 75, Efs, BuyPriceEvent<7>},
        {1, 1, 77, Efs, Fine<20000>},
        {2, 2, 78, Efs, TaxRise<2>},
        {3, 3, 80, Efs, SellPriceEvent<-10>},
        {4, 8, 83, Efs},
    },
    // 3
    {
        {0, 0, 75, Efs, BuyPriceEvent<5>},
        {1, 1, 77, Efs, Fine<10000>},
        {2, 2, 78, Efs, TaxRise<1>},
        {3, 3, 80, Efs, SellPriceEvent<-5>},
        {4, 8, 83, Efs},
    },
    // 4
    {{0, 3, 83, Efs}},
    // 5
    {},
    // 6
    {
        {0, 0, 76, Efs, BuyPriceEvent<-2>},
        {1, 5, 84, Efs},
    },
    // 7
    {
        {0, 0, 76, Efs, BuyPriceEvent<-5>},
        {1, 1, 81, Efs, SellPriceEvent<5>},
        {2, 2, 85, Efs, MoneyEvent<100000>},
        {3, 7, 84, Efs},
    },
    // 8
    {
        {0, 0, 76, Efs, BuyPriceEvent<-7>},
        {1, 1, 81, Efs, SellPriceEvent<10>},
        {2, 2, 85, Efs, MoneyEvent<300000>},
        {3, 3, 86, Efs, FoodAndMoney<2500, 50000>},
        {4, 4, 87, Efs, TaxCut<1>, TaxesToCut},
        {5, 9, 84, Efs},
    },
    // 9
    {
        {0, 0, 76, Efs, BuyPriceEvent<-11>},
        {1, 1, 82, Efs, SellPriceEvent<20>},
        {2, 2, 85, Efs, MoneyEvent<500000>},
        {3, 3, 86, Efs, FoodAndMoney<5000, 100000>},
        {4, 4, 87, Efs, TaxCut<2>, TaxesToCut},
        {5, 5, 88, Efs, MoneyEvent<500000>},
        {6, 6, 89, Efs, Subsidy<1>, SubsidyIs<0>},
        {7, 11, 84, Efs},
    },
    // 10
    {
        {0, 0, 76, Efs, BuyPriceEvent<-15>},
        {1, 1, 82, Efs, SellPriceEvent<25>},
        {2, 2, 85, Efs, MoneyEvent<1000000>},
        {3, 3, 86, Efs, FoodAndMoney<10000, 200000>},
        {4, 4, 87, Efs, TaxCut<3>, TaxesToCut},
        {5, 5, 88, Efs, MoneyEvent<1000000>},
        {6, 6, 89, Efs, Subsidy<1>, SubsidyIs<0>},
        {7, 7, "Na schůzi EFS bylo navrženo, aby ti byl zvýšen příspěvek na údržbu na 50000 Kč (+inflace). Návrch "
               "byl přijat.", Efs, Subsidy<2>, SubsidyIs<1>},
        {8, 8, "Na schůzi EFS se jednoznačně odhlasovalo, že tak vzorný člen jako jsi ty, nemusí platit daně.", Efs,
         NoTaxes, TaxesToCut},
        {9, 13, 84, Efs},
    },
};

// Both bounds count as inside.
bool RollIn(int64_t From, int64_t To) { return TurnEvents.EventRoll >= From && TurnEvents.EventRoll <= To; }

}  // namespace

// The extern declaration in efs.h gives this constant external linkage; without it a const at
// namespace scope would be visible here only.
const TReactionPhase EfsPhase = PartyPhase("EFS - obliba: ", ptEfs, EfsTable, IsEfsMember);

void RunEfsEvents() { RunReactionPhase(EfsPhase); }

// With the r the EFS's events drew; a player who left or was expelled loses favours too. A
// popularity byte that ran below 0 counts as below 0.
void WithdrawEfsFavours() {
  if (State.PartyExists[ptEfs] == 0) return;
  const int Popularity = PopularityValue(State.PartyPopularity[ptEfs]);
  // The three tests use separate roll ranges, so one call withdraws at most one favour. Level 2
  // falls to 1 on a roll of 20..29 and needs a later roll of 10..19 to reach 0. At popularity 6 it
  // can drop to level 1 but goes no further.
  if (Popularity < 7 && State.EfsSubsidy == 2 && RollIn(20, 29)) {
    ShowInformation("Vedení EFS se dohodlo, že příspěvek na údržbu tvé brumy bude snížen zpět na 20000 Kč "
                    "(+inflace).", Efs);
    State.EfsSubsidy = 1;
  }
  if (Popularity < 6 && State.EfsSubsidy == 1 && RollIn(10, 19)) {
    ShowInformation("Vedení EFS se dohodlo, že už ti dále nebude vyplácen příspěvek na údržbu tvé brumy.", Efs);
    State.EfsSubsidy = 0;
  }
  // Rates 0 to 4 go up to 5, while a rate already at 5 or above is left alone. A rate of 3 at
  // popularity 5 becomes 5 on a roll of 4.
  if (Popularity < 6 && State.EfsTaxRate < 5 && RollIn(0, 9)) {
    ShowInformation("Protože už se nechováš dobře k EFS, byly ti znovu zavedeny daně jako ostatním, tedy 5%.", Efs);
    State.EfsTaxRate = 5;
  }
}
