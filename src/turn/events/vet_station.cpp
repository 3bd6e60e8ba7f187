// The vet stations' events, by the class of their working capacity n.
#include "turn/events/vet_station.h"

#include <string>

#include "platform/rtl.h"
#include "state/family/popularity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/map_command.h"
#include "turn/events/party_effects.h"
#include "turn/events/row_effects.h"
#include "turn/frame/boxes.h"
#include "turn/frame/event_context.h"
#include "turn/frame/phases.h"

namespace {

const char* const Vet = "Veterina";
// Shared by the levels for n = 0 and n = 1..9, where it sits on different rolls.
const char* const NeighbourDied =
    "Kdo jinému jámu kopá, sám do ní padá. Soused spadl do jámy, kterou na tebe kopal a zemřel.";

// The count n that RunReactionRow stored before picking the row; effects and conditions below read
// it here because they are handed no count of their own.
int64_t StationCount() { return TurnEvents.EventCount; }

// The answer is the index of a level in VetTable, so the boundaries here and the order of the
// levels there must change together. NoLevel is never returned: even a player without a station
// gets the rows of level 0.
int VetClass(int64_t Count) { return Count == 0 ? 0 : Count < 10 ? 1 : 2; }

// The golden hen lays e = 2..4 eggs (shown from EventKind), each worth Price.
template <int64_t Price>
void GoldenHen(const TReactionRow& Row) {
  // Random(3) is 0..2, hence 2..4 eggs. The number must be stored before the box, whose text shows
  // it as {K}, and the payment reads the same field: at 10000 an egg the hen brings 20000..40000.
  TurnEvents.EventKind = static_cast<uint8_t>(Random(3) + 2);
  ShowRowBox(Row);
  AddMoney(mkOther, TurnEvents.EventKind * Price);
}

// A fixed 10000 plus 1000 per unit of capacity: n = 4 pays 14000.
void PaidPerStation(const TReactionRow& Row) { ShowRowMoney(Row, StationCount() * 1000 + 10000); }

// The factor is 5..9, so n = 4 pays between 10000 and 18000.
void LepersPay(const TReactionRow& Row) { ShowRowMoney(Row, 500 * StationCount() * (Random(5) + 5)); }

// The row's text asks whether to help for free. Yes earns popularity with the village and the
// government, no earns 50000 Kč instead; neither answer gives both. The sums are written out in
// the texts, so text and booking must be changed together.
void Epidemic(const TReactionRow& Row) {
  if (AskRow(Row)) {
    ShowInformation("Radostně ti děkují. Obliba u obce se ti zvedla u obce o 4 a u vlády o 2.", Vet);
    ChangePopularity(State.PartyPopularity[ptVillage], 4);
    ChangePopularity(State.PartyPopularity[ptGovernment], 2);
  } else {
    ShowInformation("Zaplatili ti za pomoc 50000 Kč.", Vet);
    AddMoney(mkOther, 50000);
  }
}

// The leper and the mayor's nose: the text is built in EventName by n, and the money is booked
// before the box.
void Leper(const TReactionRow& Row) {
  // The row exists only on the level for n of 10 and more, so 10..24 gets the sad ending without
  // money and 25 upwards the million.
  const bool Healed = StationCount() >= 25;
  TurnEvents.EventName = std::string("Přišel k tobě kdosi s leprou. ") +
                         (Healed ? "Tvůj veterinář ho honem ošetřil a z malomocného se vyklubal milionář, který "
                                   "ti s radostí dal 1 000 000 Kč."
                                 : "Než jsi stihl něco udělat byla z něj hromádka neštěstí...");
  if (Healed) AddMoney(mkOther, 1000000);
  // The row's text is just "{N}", so the whole message comes from EventName and has to be complete
  // by now.
  ShowRowBox(Row);
}

void MayorsNose(const TReactionRow& Row) {
  struct TSewing {
    int64_t FromCount;
    const char* Text;
    int64_t Pay;
  };
  // Ordered from the highest threshold down, because the search takes the first entry that n
  // reaches. The entry for 0 must stay last: it matches whatever count is left and so ends the
  // search inside the array.
  static constexpr TSewing Sewings[] = {
      {25, "Tvůj veterinář mu ho naprosto dokonale přišil a starosta ti dal 100000 Kč.", 100000},
      {20, "Tvůj veterinář mu ho krásně přišil a starosta ti dal 50000 Kč.", 50000},
      {15, "Tvůj veterinář mu ho jakž takž přišil a starosta ti dal 25000 Kč.", 25000},
      {0, "Tvůj veterinář mu ho nebyl schopen přišít.", 0},
  };
  // With n = 17 the entries for 25 and 20 are passed over and the one for 15 is taken, paying
  // 25000. Counts 10..14 run on to the last entry.
  const TSewing* Sewing = Sewings;
  while (StationCount() < Sewing->FromCount) ++Sewing;
  TurnEvents.EventName =
      std::string("Starosta se kouknul darovanému koni na zuby a ten mu ukousl nos. ") + Sewing->Text;
  // The failed sewing has a pay of 0 and makes no booking at all.
  if (Sewing->Pay > 0) AddMoney(mkOther, Sewing->Pay);
  ShowRowBox(Row);
}

void MayorsSpine(const TReactionRow& Row) {
  // Drawn once and stored, so that the box and the booking agree. The rate is 5000..9999 per unit
  // of capacity: n = 15 brings 75000..149985.
  TurnEvents.EventAmount = (Random(5000) + 5000) * StationCount();
  ShowRowBox(Row);
  AddMoney(mkOther, TurnEvents.EventAmount);
}

void MinistryBuildsLargeStation(const TReactionRow& Row) {
  ShowRowBox(Row);
  // Nothing is built here: the gift is only armed, as a map command made by adding the building
  // kind to mcFirstFreeEmpty.
  ArmGiftBuilding(mcFirstFreeEmpty + bkLargeVetStation);
}

// The government rows read and raise its popularity whether it exists or not.
void EbolaReward(const TReactionRow& Row) {
  // The text names both the 5 000 000 and the 3 points in fixed words, so it has to be kept in
  // step with the two bookings below.
  ShowRowBox(Row);
  ChangePopularity(State.PartyPopularity[ptGovernment], 3);
  AddMoney(mkOther, 5000000);
}

// The dog's age doubles as the sign that there is a dog: 0 fails the condition.
bool DogAndOverFourteen() { return StationCount() > 14 && State.DogAge > 0; }

// The upper limit makes this a gift for middling capacities: at 30 and more the same roll brings
// nothing. Reading the popularity through PopularityValue keeps a byte that ran below 0 from
// passing as a high one.
bool MinistryGift() {
  return StationCount() >= 20 && StationCount() <= 29 &&
         PopularityValue(State.PartyPopularity[ptGovernment]) > 6;
}

// The outer index is the class from VetClass. The ranges grow with it: rolls 0..6 bring an event
// without a station, 0..10 for n = 1..9 and 0..17 from 10 on; higher rolls match no row. The same
// event may sit on another roll in the next level, so a roll means something only together with
// its level. A row whose condition fails is not replaced by another.
const TReactionTable VetTable = {
    // n = 0
    {
        {0, 0, "Starosta se zranil při nošení dříví do lesa. Naštěstí to přežil a u vás v obci se vžilo nové "
               "přísloví.", Vet},
        {1, 1, NeighbourDied, Vet},
        {2, 2, "Do tvé veteriny se přiletěla léčit zlatá slepice. Jenže ty žádnou nemáš, takže chcípla na "
               "dvorku. Udělal jsi z ní polívku. Celkem dobrá.", Vet},
        {3, 3, "Sousedovi onemocněla kráva, kterou má za manželku. Umřela.", Vet},
        {4, 6, "Kdyby jsi postavil veterinu, mohli by se u tebe léčit zvířata i lidé.", Vet},
    },
    // n = 1..9
    {
        {0, 0, NeighbourDied, Vet},
        {1, 1, 37, Vet, MoneyEvent<25000>},
        {2, 2, "Do tvé veteriny se přiletěla léčit zlatá slepice. Tvůj veterinář jí pomohl a ona snesla {K} "
               "zlatých vajec, každé za 10000Kč.", Vet, GoldenHen<10000>},
        {3, 3, 38, Vet, PaidPerStation},
        {4, 4, "Starosta má krátké nohy a tak před inspektorem zakopl. Tvůj veterinář mu přišil jeden ze dvou "
               "prstů, které si ulomil. Dostal jsi 5000Kč.", Vet, BoxThenMoney<5000>},
        {5, 5, "Sousedovi onemocněla kráva, kterou má za manželku. Zachránil jsi ji. Soused ti znechuceně dal "
               "15000Kč.", Vet, BoxThenMoney<15000>},
        {6, 6, "Chudé vdově onemocněly obě její kozy. Přišla do tvé veteriny a tys jí jednu zachránil. Dala ti "
               "půl svého majetku: 10000Kč.", Vet, BoxThenMoney<10000>},
        {7, 7, 39, Vet, PaidPerStation, CountAbove<1>},
        {8, 8, 40, Vet, LepersPay, CountAbove<2>},
        {9, 9, "Tvoje veteriny léčí lidi z celého okolí. Obliba u obce se ti zvedla o 2.", Vet,
         BoxThenPopularity<ptVillage, 2>, CountAbove<4>},
        {10, 10, "Dav sousedů postižených epidemií tě prosí o pomoc. Pomůžeš jim bezplatně?", Vet, Epidemic,
         CountAbove<4>},
    },
    // n = 10 and more
    {
        {0, 0, 37, Vet, MoneyEvent<50000>},
        {1, 1, "Do tvé veteriny se přiletěla léčit zlatá slepice. Tvůj veterinář jí pomohl a ona snesla {K} "
               "zlatých vajec. Šikovný veterinář z nich vychoval zlatá kuřata. Prodal jsi je jako unikát a máš "
               "50000 za jedno.", Vet, GoldenHen<50000>},
        {2, 2, 38, Vet, PaidPerStation},
        {3, 3, "Starosta má krátké nohy a tak před inspektorem zakopl. Tvůj veterinář mu přišil oba prsty, které "
               "si ulomil. Dostal jsi 10000Kč.", Vet, BoxThenMoney<10000>},
        {4, 4, "Sousedovi onemocněla kráva, kterou má za manželku. Tvůj veterinář ji rozpitval, než zjistil že "
               "jí nic nebylo. Soused ti z radosti dal 50000Kč.", Vet, BoxThenMoney<50000>},
        {5, 5, "Chudé vdově onemocněly obě její kozy. Přišla do tvé veteriny a tys jí obě zachránil. Dala ti "
               "celý svůj majetek: 20000Kč.", Vet, BoxThenMoney<20000>},
        {6, 6, 39, Vet, PaidPerStation},
        {7, 7, 40, Vet, LepersPay},
        {8, 8, "Tvoje veteriny léčí lidi z celého okolí. Obliba u obce se ti zvedla o 3.", Vet,
         BoxThenPopularity<ptVillage, 3>},
        {9, 9, "Dav sousedů postižených epidemií tě prosí o pomoc. Pomůžeš jim bezplatně?", Vet, Epidemic},
        {10, 10, "{N}", Vet, Leper},
        {11, 11, "{N}", Vet, MayorsNose},
        {12, 12, "Jak si starosta ustlal, tak si lehl. Když jsi mu ve veterině spravil páteř dal ti z radosti "
                 "{A} Kč.", Vet, MayorsSpine, CountAbove<14>},
        {13, 13, "Souseda pokousal tvůj pes, kterého chtěl ukrást. Ty jsi ho ošetřil ve veterině a on ti dal "
                 "50000 Kč.", Vet, BoxThenMoney<50000>, DogAndOverFourteen},
        {14, 14, "Jedné bohaté ženě onemocněl osel a když jsi mu ve své veterině pomohl, dala ti za záchranu "
                 "manžela 250000 Kč.", Vet, BoxThenMoney<250000>, CountAbove<19>},
        {15, 15, "Ministersvo zdravotnictví se rozhodlo, že ti zdarma postaví velkou veterinu. Vyčkej do konce "
                 "čtvrtletí!", Vet, MinistryBuildsLargeStation, MinistryGift},
        {16, 16, "V místní škole propukla v hodině biologie epidemie eboly a jen díky zásahu tvých veterinářů se "
                 "ji povedlo potlačit. Premiér ti slavnostně předal odměnu 5 000 000 a obliba u vlády se ti "
                 "zvýšila o 3.", Vet, EbolaReward, CountAbove<29>},
        {17, 17, "Přijel k tobě na návštěvu bohatý strýček z Asie a přivezl SARS. Za to, že jsi mu pomohl, ti dal "
                 "1 000 000 Kč.", Vet, BoxThenMoney<1000000>, CountAbove<29>},
    },
};

}  // namespace

// StationPhase stores the address of VetTable and not a copy, so the table must stay a static
// object.
const TReactionPhase VetStationPhase = StationPhase("Veterina - počet: ", bkVetStation, VetClass, VetTable);

void RunVetEvents() { RunReactionPhase(VetStationPhase); }
