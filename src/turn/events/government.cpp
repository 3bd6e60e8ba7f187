// The government's events, by its popularity: fines, decrees and deaths, or gifts, tax freedom
// and the adviser post; then the favours a cooled government takes back.
#include <string>

#include "platform/rtl.h"
#include "state/animals/stock.h"
#include "state/economy/money.h"
#include "state/family/popularity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/events/party_effects.h"
#include "turn/events/party_phases.h"
#include "turn/events/row_effects.h"
#include "turn/frame/boxes.h"
#include "turn/frame/event_context.h"
#include "turn/frame/guard.h"
#include "turn/frame/phases.h"

namespace {

// Turns the government's popularity into what it does to the player in a turn: punishments or
// warnings at 0 to 4, nothing at 5, thanks or gifts at 6 to 10. RunGovernmentEvents runs the phase
// built from GovernmentTable, whose rows pair a range of the roll with a text, a caption, an
// effect and sometimes a condition. The effects write to State and pass values to the texts
// through TurnEvents. WithdrawGovernmentFavours must come after the phase, because it reads the
// popularity and the EventRoll left there.
const char* const Government = "Vláda";
// Shared by the rows for popularity 0 and 1; {N} is EventName, which KillPickedChild sets before
// it shows the box.
const char* const Daughter = "Tvá dcera ({N}) se stala obětí loupežné vraždy, ačkoliv u sebe nic neměla žádné peníze ani "
                             "cennosti.";

// Every kind's demand rises, also of kinds with no employees; the wages follow next quarter.
template <int32_t Raise>
void WageOrder(const TReactionRow& Row) {
  // Set before the box, so that the row's text can splice the raise in as {A}.
  TurnEvents.EventAmount = Raise;
  ShowRowBox(Row);
  for (int Kind = 0; Kind < EmployeeKindCount; ++Kind) State.EmployeeWageDemand[Kind] += Raise;
}

// Narrower than HasPartner, which accepts every status above 0: the text speaks of a wife, so only
// psWife will do.
bool HasWife() { return State.PartnerStatus == psWife; }

// Fertility and the father-in-law's remaining help end with the marriage; left alone, they would
// outlive the wife they came with.
void WifeRunOver(const TReactionRow& Row) {
  ShowRowBox(Row);
  State.PartnerStatus = psSingle;
  State.PartnerFertility = 0;
  State.FatherInLawHelpLeft = 0;
}

// The row's text names the gift; the sows that find no place are sold at the female price, the
// sum formed in 64 bits.
template <uint16_t Sows>
void SowGift(const TReactionRow& Row) {
  // The sows are housed before any box, since the text depends on how many found a place: of 25
  // with room for 20, Sold is 5.
  const int32_t Sold = Sows - AddFemaleAnimals(akPig, Sows);
  if (Sold == 0) {
    ShowRowBox(Row);
    return;
  }
  const std::string Given = RowText(Row);
  const int32_t Price = State.AnimalFemalePrice[akPig];
  ShowInformation(Given + " " + IntToStr(Sold) + " z nich se ti ale nevešlo do budov, takže jsi je prodal, každou za " +
                      IntToStr(Price) + "Kč.",
                  Row.Caption);
  // The cast comes before the multiplication, so the product cannot overflow 32 bits; 5 sows at a
  // price of 300 bring 1500.
  AddMoney(mkOther, int64_t{Sold} * Price);
}

void AppointAdviser(const TReactionRow& Row) {
  ShowRowBox(Row);
  State.AdviserPost = 1;
}

// Used only at popularity 10; the row at 9 has no such condition.
bool NoAdviser() { return State.AdviserPost == 0; }

void FreeFromTaxes(const TReactionRow& Row) {
  ShowRowBox(Row);
  State.GovTaxRate = 0;
}

// Keeps the exemption from being announced to a player whose rate is already 0.
bool PaysTaxes() { return State.GovTaxRate > 0; }

// The outer index is the popularity, 0 to 10, and the first two numbers of a row are the lowest
// and highest roll it answers: popularity 9 with roll 6 gives 25 sows. MoneyEvent passes on only
// the text's number, so a row with a literal text has to use BoxThenMoney, as the 500000 grant
// does. HasChildren promises just some child; sex and marriage are tested after the draw, so such
// a row may pass without a box.
const TReactionTable GovernmentTable = {
    // 0
    {
        {0, 0, 11, Government},
        {1, 1, 12, Government, MoneyEvent<-15000>},
        {2, 2, 13, Government, MoneyEvent<-10000>},
        {3, 3, 14, Government, WageOrder<200>},
        {4, 4, 15, Government, AnimalsTaken<50>},
        {5, 5, 16, Government, MoneyEvent<-50000>},
        {6, 6, "Policie u tvého syna ({N}) našla drogy. Když se bránil, byl zastřelen!", Government,
         PickedChildKilled<TChildSex::Son>, HasChildren},
        {7, 7, "Vláda tebe a tvoji rodinu vyhostila ze země. Prý jste špioni.", Government, EndGame},
        {8, 8, "Tvou manželku přejelo auto. Řidič z místa nehody ujel.", Government, WifeRunOver, HasWife},
        {9, 9, Daughter, Government, PickedChildKilled<TChildSex::Daughter>, HasChildren},
        {10, 20, 11, Government},
    },
    // 1
    {
        {0, 0, 11, Government},
        {1, 1, 12, Government, MoneyEvent<-10000>},
        {2, 2, 13, Government, MoneyEvent<-10000>},
        {3, 3, 14, Government, WageOrder<100>},
        {4, 4, 15, Government, AnimalsTaken<25>},
        {5, 5, 16, Government, MoneyEvent<-50000>},
        {6, 6, Daughter, Government, PickedChildKilled<TChildSex::Daughter>, HasChildren},
        {7, 15, 11, Government},
    },
    // 2
    {
        {0, 0, "Vláda je nespokojena s tvým chováním.", Government},
        {1, 1, 12, Government, MoneyEvent<-5000>},
        {2, 2, 13, Government, MoneyEvent<-10000>},
        {3, 3, 14, Government, WageOrder<50>},
        {4, 10, "Vláda je nespokojena s tvým chováním.", Government},
    },
    // 3
    {
        {0, 0, 17, Government},
        {1, 1, 12, Government, MoneyEvent<-5000>},
        {2, 10, 17, Government},
    },
    // 4
    {{0, 4, 17, Government}},
    // 5
    {},
    // 6
    {{0, 4, 18, Government}},
    // 7
    {
        {0, 0, 19, Government, MoneyEvent<10000>},
        {1, 10, 18, Government},
    },
    // 8
    {
        {0, 0, 19, Government, MoneyEvent<20000>},
        {1, 1, 20, Government, MoneyEvent<50000>},
        {2, 5, 32, Government, AnimalsGiven<15>},
        {6, 10, 18, Government},
    },
    // 9
    {
        {0, 0, 19, Government, MoneyEvent<30000>},
        {1, 1, 20, Government, MoneyEvent<50000>},
        {2, 5, 32, Government, AnimalsGiven<30>},
        {6, 6, "Dostal jsi od ministra kultury darem 25 bachyní.", Government, SowGift<25>},
        {7, 7, 22, Government, FoodGift<500>},
        {8, 8, 21, Government, AppointAdviser},  // also when the post is held: the text comes again
        {9, 15, 18, Government},
    },
    // 10
    {
        {0, 0, 19, Government, MoneyEvent<50000>},
        {1, 1, 20, Government, MoneyEvent<50000>},
        {2, 5, 32, Government, AnimalsGiven<50>},
        {6, 6, "Dostal jsi od ministra kultury darem 50 bachyní.", Government, SowGift<50>},
        {7, 7, 22, Government, FoodGift<1000>},
        {8, 8, "Vláda tě osvobodila od daní!", Government, FreeFromTaxes, PaysTaxes},
        {9, 9, 21, Government, AppointAdviser, NoAdviser},
        {10, 10, "Dostal jsi nejvyšší státní vyznamenání za přínos národní železniční dopravě. Součástí je i dotace "
                 "500 000 Kč!", Government, BoxThenMoney<500000>},
        {11, 15, 18, Government},
    },
};

}  // namespace

// The extern declaration in party_phases.h gives this const external linkage; without that include
// it would be local to this unit. It has to stay below GovernmentTable, which it is built from.
const TReactionPhase GovernmentPhase = PartyPhase("Vláda - obliba: ", ptGovernment, GovernmentTable);

// A popularity byte that ran below 0 counts as below 0.
void WithdrawGovernmentFavours() {
  if (State.PartyExists[ptGovernment] == 0) return;
  // Both must hold: popularity 6 or less and a roll of 16 or more. Popularity 6 with roll 16
  // withdraws the favours, while roll 15 leaves them.
  if (PopularityValue(State.PartyPopularity[ptGovernment]) >= 7 || TurnEvents.EventRoll <= 15) return;
  // The two favours are tested separately, so one turn can take both, each with its own box.
  if (State.GovTaxRate == 0) {
    State.GovTaxRate = 5;
    ShowInformation("Vláda ti znovu zavedla daně.", Government);
  }
  if (State.AdviserPost != 0) {
    State.AdviserPost = 0;
    ShowInformation("Vláda tě odvolala z funkce zemědělského poradce ministerstva obrany.", Government);
  }
}

void RunGovernmentEvents() {
  RunReactionPhase(GovernmentPhase);
  // The EndGame row can finish the game inside the phase; the check then keeps further boxes and
  // changes from following.
  if (GameIsRunning()) WithdrawGovernmentFavours();
}
