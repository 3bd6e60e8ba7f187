// Events 18 and 19: the immortal Kostěj. Refused on his first visit he takes an animal or breaks
// equipment; after it he comes back ever more often for ever more money.
#include <array>
#include <string>

#include "platform/rtl.h"
#include "state/animals/herd.h"
#include "state/buildings/places.h"
#include "state/economy/money.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "turn/frame/boxes.h"
#include "turn/random/random_events.h"

namespace {

constexpr const char* Caption = "Kostěj";

struct TKostejLoss {
  uint8_t Kind;
  int32_t Count;
  const char* Text;
};

// Tried in order; only the first one the stock allows happens.
constexpr std::array<TKostejLoss, 6> Losses = {{
    {akCow, 1, "Nesmrtelný kostěj si trochu zařádil. Zabil ti a odnesl si jednu krávu."},
    {akGoat, 1, "Nesmrtelný kostěj si trochu zařádil. Zabil ti a odnesl si jednu kozu."},
    {akPig, 1, "Nesmrtelný kostěj si trochu zařádil. Zabil ti a odnesl si jednu bachyni."},
    {akGoose, 10, "Nesmrtelný kostěj si trochu zařádil. Zabil ti a odnesl si deset hus."},
    {akHen, 10, "Nesmrtelný kostěj si trochu zařádil. Zabil ti a odnesl si deset slepic."},
    {akRabbit, 10, "Nesmrtelný kostěj si trochu zařádil. Zabil ti a odnesl si deset samic králíka."},
}};

// From the oldest class of females that holds the whole count.
bool TakeFemales(const TKostejLoss& Loss) {
  const TAnimalHerd Herd = HerdOf(Loss.Kind);
  for (auto Class = Herd.Females.rbegin(); Class != Herd.Females.rend(); ++Class) {
    if (*Class < Loss.Count) continue;
    *Class -= Loss.Count;
    GivePlacesBack(Loss.Kind, Loss.Count);
    return true;
  }
  return false;
}

void KostejTakesRevenge() {
  for (const TKostejLoss& Loss : Losses) {
    if (!TakeFemales(Loss)) continue;
    ShowInformation(Loss.Text, Caption);
    return;
  }
  ShowInformation("Nesmrtelný kostěj neshledal u tebe nic, co by bylo k jídlu, tak alespoň rozbil nějaké "
                  "zařízení za 15000Kč.",
                  Caption);
  AddMoney(mkOther, -15000);
}

// Event 18.
void KostejFirstVisit(int32_t r) {
  if (r != 50) return;
  WriteLog("Přišel Nesmrtelný Kostěj");
  if (AskYesNo("Jednou odpoledne k vám přišel nějaký žebrák. Vypadal jako Rus. Chce po tobě 1000Kč, jinak že "
               "poznáš jeho hněv. Dáš mu ty peníze?",
               "Žebrák")) {
    ShowInformation("Žebrák ti děkuje za těch 1000Kč, jinak by prý musel udělat něco strašného. Představil se "
                    "jako Nesmrtelný kostěj a řekl, že se ještě ukáže.",
                    "Žebrák");
    AddMoney(mkOther, -1000);
  } else {
    ShowInformation("Tak ty nedáš Nesmrtelnému kostějovi 1000Kč, tak to bychom se na to podívali...", Caption);
    KostejTakesRevenge();
    ShowInformation("Nesmrtelný kostěj odešel, ale určitě se ještě vrátí.", Caption);
  }
  State.KostejVisits = 1;
}

// Event 19.
void KostejReturns(int32_t r) {
  const uint8_t Visits = State.KostejVisits;
  if (r != 25 / Visits) return;
  const int64_t Demand = int64_t{Visits} * 10000;
  ShowInformation("Znovu k tobě přišel Nesmrtelný kostěj. Nyní požaduje " + IntToStr(Demand) + "Kč.", Caption);
  ShowInformation("Od vyprávění sousedů nebo i z vlastní zkušenosti víš, že je lepší zaplatit. A tak to uděláš.",
                  Caption);
  ShowInformation("Teď se tady bude objevovat kostěj stále častěji a častěji. Možná bys mohl o pomoc požádat "
                  "Rusy. Zvyš jejich oblibu na 8.",
                  Caption);
  WriteLog("Znovu k tobě přišel kostěj");
  AddMoney(mkOther, -Demand);
  State.KostejVisits += 1;
}

}  // namespace

// A banished Kostěj never comes again.
bool KostejMayCome() { return State.KostejVisits > 0 || State.KostejBanished == 0; }

// His returns come more often with every visit: 1 in 50 / v, every quarter from v = 26 on (and
// Random(0) from v = 51 on is 0, a hit).
int32_t KostejDrawRange() { return State.KostejVisits > 0 ? 50 / State.KostejVisits : 100; }

void RunKostejEvent(int32_t r) {
  if (State.KostejVisits > 0) {
    KostejReturns(r);
  } else {
    KostejFirstVisit(r);
  }
}
