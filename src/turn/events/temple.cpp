// The temples' events, by their working capacity n.
#include "turn/events/temple.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/rtl.h"
#include "state/family/popularity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/events/row_effects.h"
#include "turn/frame/boxes.h"
#include "turn/frame/event_context.h"
#include "turn/frame/phases.h"

namespace {

const char* const Temple = "Chrám";

// The count n that RunReactionRow stored. Every station phase uses the same field, so it is the
// temples' count only while a temple row runs.
int64_t TempleCount() { return TurnEvents.EventCount; }

// Without a working temple the religion decides: level 0 offers the rows for players who could
// build one, NoLevel means the turn passes without an event.
int TempleClass(int64_t Count) {
  if (Count > 0) return 1;
  return ReligionHasTemples(State.Religion) ? 0 : NoLevel;
}

void AltarMoney(const TReactionRow& Row) {
  // Set before the box because the text shows it as {A}; three temples give 60000.
  TurnEvents.EventAmount = TempleCount() * 20000;
  ShowRowBox(Row);
  AddMoney(mkOther, TurnEvents.EventAmount);
}

// The pilgrims' fee is spliced from EventName: EventAmount holds their number.
void Pilgrims(const TReactionRow& Row) {
  // Random(5) adds 0..4, and each pilgrim pays 500 per temple. With n = 3 there are 7..11 pilgrims
  // at 1500, so the fee is 10500..16500.
  const int64_t Pilgrims = TempleCount() + 4 + Random(5);
  const int64_t Fee = Pilgrims * TempleCount() * 500;
  TurnEvents.EventAmount = Pilgrims;
  TurnEvents.EventName = IntToStr(Fee);
  ShowRowBox(Row);
  AddMoney(mkOther, Fee);
}

// The Random(10) of the count comes before AddRandomAnimals draws the kind.
void AnimalsAppear(const TReactionRow& Row) {
  TurnEvents.EventAmount = 5 * TempleCount();
  const int64_t Asked = Random(10) + TurnEvents.EventAmount;
  // The request is 5n + 0..9, cut to what the 16-bit parameter can hold. EventAmount is then
  // overwritten with the number returned, so the box names that number and not the request.
  TurnEvents.EventAmount = AddRandomAnimals(static_cast<uint16_t>(std::min<int64_t>(Asked, 0xFFFF)));
  // If no animal was added the row passes silently.
  if (TurnEvents.EventAmount > 0) ShowRowBox(Row);
}

void Luck(const TReactionRow& Row) {
  // The word changes at ten temples but the sum grows evenly: n = 9 is "malé" with 450000, n = 10
  // is "velké" with 500000.
  TurnEvents.EventName = TempleCount() < 10 ? "malé" : "velké";
  TurnEvents.EventAmount = TempleCount() * 50000;
  ShowRowBox(Row);
  AddMoney(mkOther, TurnEvents.EventAmount);
}

// The wife's gain g = n div 10 + 2, cut so that she does not pass 10 and never below 0; a byte
// that ran below 0 counts as its value below 0.
int64_t WifesGain() {
  const int64_t Room = std::max<int64_t>(0, 10 - PopularityValue(State.PartnerPopularity));
  // With n = 30 the gain would be 5, but a wife at 9 has room for 1 and gets 1. The box then
  // promises exactly what is booked.
  return std::min(TempleCount() / 10 + 2, Room);
}

void WifeAtRitual(const TReactionRow& Row) {
  // Worked out before the popularity changes, since the change itself would shrink the room.
  // WifeCanGain has already ruled out a full popularity, so the gain shown is at least 1.
  TurnEvents.EventAmount = WifesGain();
  ShowRowBox(Row);
  ChangePopularity(State.PartnerPopularity, static_cast<int>(TurnEvents.EventAmount));
}

void FamilyAtRitual(const TReactionRow& Row) {
  TurnEvents.EventAmount = WifesGain();
  // The children's gain depends on n alone and is the same for each child: n = 3 gives 2, n = 25
  // gives 7. Unlike the wife's, it is not cut here to the room left.
  const int64_t ChildrensGain = TempleCount() / 5 + 2;
  TurnEvents.EventKind = static_cast<uint8_t>(ChildrensGain);
  ShowRowBox(Row);
  ChangePopularity(State.PartnerPopularity, static_cast<int>(TurnEvents.EventAmount));
  // The second bound stops at the last slot of ChildPopularity, should ChildCount be larger than
  // the array.
  for (int Child = 0; Child < State.ChildCount && Child <= State.ChildPopularity.High; ++Child)
    ChangePopularity(State.ChildPopularity[Child], static_cast<int>(ChildrensGain));
}

// h = n div 2 % is shown from EventName; the booking is Money * n / 200 rounded half to even.
void GodsFavour(const TReactionRow& Row) {
  // Whole percents are shown while the booking keeps the half: n = 5 with 10000 Kč shows 2% and
  // books 250.
  TurnEvents.EventName = IntToStr(TempleCount() / 2);
  TurnEvents.EventAmount = Round(static_cast<double>(State.Money) * static_cast<double>(TempleCount()) / 200);
  ShowRowBox(Row);
  AddMoney(mkOther, TurnEvents.EventAmount);
}

// The curse of the USA: each party's word and change, in the order the text names them; only
// the parties that exist take part (the village always does).
struct TCurseShare {
  uint8_t Party;
  const char* Word;
  int Change;
};

// Works in two passes: the first picks the parties that take part and builds their words, the
// second changes popularity after the box. Keeping the picked shares in Taking makes the parties
// changed the same ones the box named.
void CurseTheUsa(std::initializer_list<TCurseShare> Shares, const std::string& Before, const std::string& After) {
  std::string Words;
  std::vector<TCurseShare> Taking;
  for (const TCurseShare& Share : Shares) {
    if (Share.Party != ptVillage && State.PartyExists[Share.Party] == 0) continue;
    // A minus sign comes with the number, a plus has to be added: "obce +8, vlády +4" or "obce -4,
    // vlády -1".
    Words += std::string(Words.empty() ? "" : ", ") + Share.Word + (Share.Change > 0 ? " +" : " ") +
             IntToStr(Share.Change);
    Taking.push_back(Share);
  }
  TurnEvents.EventName = Words;
  ShowInformation(Before + Words + After, Temple);
  for (const TCurseShare& Share : Taking) ChangePopularity(State.PartyPopularity[Share.Party], Share.Change);
}

// Here the row's text is a question. Refusing costs popularity with everyone but the USA and pays
// nothing; agreeing does the reverse and also pays by the price index.
void GreatCurse(const TReactionRow& Row) {
  if (!AskRow(Row)) {
    CurseTheUsa({{ptVillage, "obce", -4}, {ptGovernment, "vlády", -1}, {ptChurch, "církve", -1},
                 {ptSan, "SANu", -1}, {ptRussia, "Ruska", -1}, {ptUsa, "USA", 3}},
                "Lidé reptají, ale USA v jsou potěšeni: Obliba u ", ".");
    return;
  }
  // Must be set before the call below, whose closing words read it. The index is widened first so
  // that the product is computed in 64 bits; an index of 150 pays 150000.
  TurnEvents.EventAmount = int64_t{State.PriceIndex} * 1000;
  CurseTheUsa({{ptVillage, "obce", 8}, {ptGovernment, "vlády", 4}, {ptChurch, "církve", 6},
               {ptSan, "SANu", 2}, {ptRussia, "Ruska", 2}, {ptUsa, "USA", -3}},
              "Obrovký obřad byl proveden. Lidé a spojenci jásají, ale USA se to samozřejmně nelíbí: Obliba u ",
              ". A navíc dostaneš " + IntToStr(TurnEvents.EventAmount) + " Kč.");
  AddMoney(mkOther, TurnEvents.EventAmount);
}

// Only from 30 temples on is the row's question asked. Below that the ritual simply happens with a
// text of its own, and the row's text is not shown.
void CurseByTempleCount(const TReactionRow& Row) {
  if (TempleCount() >= 30) {
    GreatCurse(Row);
  } else if (TempleCount() >= 15) {
    CurseTheUsa({{ptVillage, "obce", 5}, {ptGovernment, "vlády", 2}},
                "Sousedé se ve tvých četných chrámech sešli a slavnostně v dlouhém obřadu provedli rituální "
                "prokletí USA. Obliba u ",
                ".");
  } else {
    ShowInformation("Sousedé se ve tvém chrámu sešli a slavnostně prokleli USA. Obliba u obce +1.", Temple);
    ChangePopularity(State.PartyPopularity[ptVillage], 1);
  }
}

bool WifeCanGain() {
  return TempleCount() > 1 && PopularityValue(State.PartnerPopularity) < 10 && State.PartnerStatus == psWife;
}

bool WifeAndChildren() { return TempleCount() > 2 && State.PartnerStatus == psWife && State.ChildCount > 0; }

bool MoneyAndOverThree() { return TempleCount() > 3 && State.Money > 0; }

// Indexed by the answer of TempleClass, so the order of the two levels matters. Rolls that no row
// holds, 5..29 on the first level and 8..29 on the second, bring no event.
const TReactionTable TempleTable = {
    // n = 0, for a religion that has temples
    {
        {0, 2, "Zdál se ti sen: Když postavíš chrám, budeš mít malé nebo velké Štěstí. Nezkusíš to?", Temple},
        {3, 4, "Přišla za tebou skupinka turistů, kteří si mysleli, že máš chrám. Když zjistili, že ho nemáš, "
               "znechuceně odešli.", Temple},
    },
    // n = 1 and more
    {
        {0, 0, "Na oltáři tvého chrámu se objevilo {A} Kč.", Temple, AltarMoney},
        {1, 1, "{A} poutníků ti zaplatilo za vstup do chrámu {N} Kč.", Temple, Pilgrims},
        {2, 2, "Ve tvém chrámu se objevilo {A} {N}. Pomodlil ses za další.", Temple, AnimalsAppear},
        {3, 3, "Měl jsi {N} Štěstí. Máš o {A} Kč více.", Temple, Luck},
        {4, 4, "S manželkou ses zúčastnil obřadu v chrámu. Obliba u ní se ti zvýšila o {A}.", Temple, WifeAtRitual,
         WifeCanGain},
        {5, 5, "S manželkou a všemi dětmi ses zúčastnil obřadu v chrámu. Obliba u manželky se zvýšila o {A} a u "
               "dětí o {K}.", Temple, FamilyAtRitual, WifeAndChildren},
        {6, 6, "Byl jsi poctěn boží přízní: Počet peněz na tvém účtu vzrostl o {N}%.", Temple, GodsFavour,
         MoneyAndOverThree},
        {7, 7, "Lidé z celé země a celá církev si přejí ve tvých chrámech provést obrovský obřad prokletí USA. "
               "Náklady zaplatí. Povolíš ho?", Temple, CurseByTempleCount, CountAbove<9>},
    },
};

}  // namespace

// The phase keeps only the address of TempleTable, which therefore has to live as long as the
// program.
const TReactionPhase TemplePhase = StationPhase("Chrám - počet: ", bkTemple, TempleClass, TempleTable);

void RunTempleEvents() { RunReactionPhase(TemplePhase); }
