// Events 1 to 7: money found, food found and food lost. One form: a window of r, a caption, the
// minor texts picked by r's offset in the window, a fixed effect and a log line.
#include <algorithm>
#include <array>
#include <span>

#include "state/economy/money.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "turn/frame/boxes.h"
#include "turn/random/random_events.h"

namespace {

// The position in a list is the offset of r in the event's window, so adding, dropping or moving a
// text changes which draw shows it. The amounts are typed into the texts: a new amount in Events
// needs the same edit here, in the caption and in the log line.
constexpr std::array ListA = {
    "Při kopání si našel hroudu zlata. Dostaneš za ní 1000Kč. Bohužel jich tam už více nebylo.",
    "Při procházce po ulici jsi našel peněženku. Bylo v ní 1000Kč.",
    "Leckdo k tobě přišel a dal ti leccos, přesněji 1000Kč.",
    "Stalo se, že... No prostě máš o 1000Kč víc.",
    "Vyhrál v hospodě na automatech 1000 Kč.",
    "V hospodě jsi se vsadil s jedním sousedem o 1000 Kč, kdo vypije víc piva. Ty jsi vyhrál. Soused musel zaplatit útratu a 1000 Kč.",
    "V opilosti ses se svými kamarády vsadil, kdo nejdál dohodí kotětem. Vyhrál si 1000 Kč.",
    "Jakýsi obchodník ti vnutil los. Vyhrál jsi 1000 Kč.",
    "Když jsi přišel z hospody, zjistil jsi, že máš v kapse starostovu peněženku v níž je 1000 Kč. V duchu jsi starostovi poděkoval.",
    "Šel jsi po návsi, když k tobě někdo přiskočil a vrazil ti do ruky 1000 Kč. Potom odběhl pryč.",
};
// Ten texts for the ten draws 10 to 19: r = 10 shows the first, r = 19 the last.
constexpr std::array ListB = {
    "Nějakým způsobem se k tobě dostalo sousedovo prase. Přivlastňuješ si ho a prodáváš zpět nic netušícímu sousedovi. Dostal si 5000Kč.",
    "Soused tě požádal o pomoc při stavbě komínu. Za tvoji pomoc ti dal 5000 Kč.",
    "Sběrem recyklovatelných surovin sis vydělal 5000Kč",
    "Stalo se, že... No prostě máš o 5000Kč víc.",
    "Na svém pozemku jsi nasbíral nůši čtyřlístků, na kterých jsi vydělal 5000 Kč.",
    "Ve vesnické tombole jsi vyhrál 5000 Kč.",
    "Liška ti přišla sežrat pár slepiček. Ale nesežrala je, protože jsi ji pohotově utloukl hráběmi. Její kožešinu jsi prodal za 5000 Kč.",
    "Kdosi ti vnutil los, na který jsi vyhrál 5000 Kč.",
    "Na svém pozemku jsi chytil podivné štěně se třemi hlavami. Když jsi ho chytal, popálilo tě. Prodal jsi ho ve městě univerzitě. Dostal jsi za něj, přestože je podle slov profesora běžné, úžasných 5000 Kč.",
    "Slyšel jsi jak někdo řve: \"Vyhrál jsem, Hurá !!\" tak jsi vyšel na náves a uviděl jsi člověka který rozdává peníze. Tobě dal 5000 Kč.",
};
// Seven texts for r from 20 to 26, so r = 23 shows the fourth, the hare.
constexpr std::array ListC = {
    "\"Kdo jinému jámu kopá, sám do ní padá.\" Sousedův pes vykopal na tvé pozemku jámu a potom do ní spadl. Zabil jsi ho a tak teď máš +10 jídla.",
    "Na svém pozemku jsi našel hnízdo nějakého ptáka. Asi sousedovy slepice. Hnízdo jsi vybral a získal jsi 10 jídla.",
    "Pochytal jsi krysy, které si chtěly pochutnat na tvém jídle, čímž jsi stav jídla zvýšil o 10.",
    "Chytil jsi zajíce. Je z něj 10 jídla.",
    "Na zahradě jsi našel stašně tlustou ropuchu. Takže máš o 10 jídla víc.",
    "Něco se ti dostalo do skladu, ty jsi To chytil a bylo s Toho 10 jídla.",
    "Špačci se otrávili tvýma třešněma. Máš o 10 jídla víc.",
};
constexpr std::array ListD = {
    "Při průjezdu vesnicí se převrátil kamión, který vezl lízátka. Náklad se rozdělil mezi všechny ve vesnici. Na tebe vyšly lízátka odpovídající 50 jídla. Řidič kamiónu se oběsil.",
    "Jednoho dne pršely žáby. Nasbíral sis tolik žab, kolik odpovídá 50 jídla.",
    "Chytil jsi srnku. Bylo z ní 50 jídla.",
    "Nějaké letadlo zhodilo omylem na vaši vesnici balíčky s humanitární pomocí. Ty jsi si nasbíral balíčky odpovídající 50 jídla.",
    "(CEZUROVÁNO), takže máš o 50 jídla víc.",
    "Kočka vrhla koťata, takže máš o 50 jídla víc.",
    "Na zahradě ti vyrostla tak velká houba, že z ní bylo 50 jídla. Nejspíš byla jedlá.",
};
// Seven texts against a window of eight draws, 35 to 42: r = 41 shows the last one and r = 42 has
// none.
constexpr std::array ListE = {
    "Krysy ti ze skladu sežraly 50 jídla. Potom byly vyhubeny.",
    "Něco se dostalo do skladu. Sežralo To 50 jídla.",
    "Seděl jsi doma v kuchyni, když se otevřely dveře a vešel hladový a maskovaný lupič. Zželelo se ti ho a tak jsi mu dal 50 jídla. Lupič poděkoval a odešel.",
    "Přišel k tobě chudý žebrák a ty jsi ho pohostil. Dal jsi mu 50 jídla. Ty jsi ale hodný.",
    "Přišla na tebe štědrá nálada a tak jsi lidem ve vesnici rozdal 50 jídla.",
    "Sousedovy děti se dostaly do tvého skladu a snědli 50 jídla. Domů jsi je musel donést.",
    "Kocour ti ve skladišti sežral 50 jídla, načež praskl a sežral ho sousedův pes.",
};
constexpr std::array ListF = {
    "Přijela nečekaná vládní návštěva a starosta tě \"požádal\" o \"dobrovolný\" příspěvek 100 jídla.",
    "Z tvého skladu zmizelo 100 jídla. Prostě zmizelo. Zaměstnanci o tom samozřejmě nic neví.",
    "Něco se ti dostalo do skladu a ukradlo ti To 100 jídla.",
    "Něco tě popadlo a tak jsi uspořádal hostinu pro sousedy. Snědli jste 100 jídla. Hostina se podařila.",
    "Když jsi nebyl doma manželka poslala 100 jídla chudým africkým dětem.",
    "Manželčini příbuzní přijeli popřát ženě k narozeninám. Tchýně se cpala jako nezavřená. Když odjeli, zjistil jsi, že máš o 100 jídla méně.",
    "Sklad zase navštívilo Něco. Tentokrát To sežralo 100 jídla. Nejspíš je To asi hladové a tak Tomu to jídlo přeješ.",
};
// A list of one, so that the single hit r = 250 goes through the same offset lookup (250 - 250 =
// 0) as the longer lists.
constexpr std::array Inheritance = {
    "Nějaký strýc z třetího kolena ti odkázal 100 000Kč. Zajímavé, ani jsi ho neznal."};

// One row per event, holding everything that differs between the seven; the functions below have
// no case for a particular event.
struct TFoundOrLost {
  // Both ends belong to the window.
  int32_t First, Last;  // the window of r
  const char* Caption;
  // Text r - First; the windows of the food losses reach one past their list and show nothing there.
  std::span<const char* const> Texts;
  // Picks the kind of box: ShowMinorInformation when true, ShowInformation when false. Only the
  // inheritance is false.
  bool Minor;
  // 0 means that nothing is booked.
  int64_t Money;
  int32_t Food;         // a loss takes the store at most to 0
  const char* LogLine;  // nullptr: none
};

// A row's place is the event's number less one, so the rows must stay in this order even though
// the windows do not rise: event 3 waits for 250, event 4 starts at 20. The frame gives each event
// a draw of its own, so the windows do not share out one draw. The chance is the window's width
// over the event's range: event 1 hits on 10 draws of 50, event 4 on 7 of 40.
constexpr std::array<TFoundOrLost, 7> Events = {{
    {0, 9, "+1000Kč", ListA, true, 1000, 0, nullptr},
    {10, 19, "+5000Kč", ListB, true, 5000, 0, nullptr},
    {250, 250, "Dědictví", Inheritance, false, 100000, 0, nullptr},
    {20, 26, "+10 jídla", ListC, true, 0, 10, "Přibylo 10 jídla"},
    {28, 34, "+50 jídla", ListD, true, 0, 50, "Přibylo 50 jídla"},
    {35, 42, "-50 jídla", ListE, true, 0, -50, "Ubylo 50 jídla"},
    {43, 50, "-100 jídla", ListF, true, 0, -100, "Ubylo 100 jídla"},
}};

// A loss empties at most the store; a gain adds all of itself.
int32_t FoodAfter(int32_t Change) {
  // With 30 in the store a change of -50 gives max(-20, 0) = 0; with 120 it gives 70. Only the
  // loss needs the floor, which keeps the store from going negative.
  return Change < 0 ? std::max(State.Food + Change, 0) : State.Food + Change;
}

// Shows at most one box and changes no state, so an offset without a text does not stop the caller
// from applying the event.
void ShowText(const TFoundOrLost& Event, int32_t r) {
  // The caller has already checked that r is not below First. A smaller r would wrap to a huge
  // unsigned offset and be turned away by the next test.
  const size_t Offset = static_cast<size_t>(r - Event.First);
  // Event 7 with r = 50 has offset 7 in a list of 7 and returns here; the 100 food are still taken
  // and logged.
  if (Offset >= Event.Texts.size()) return;
  if (Event.Minor) {
    ShowMinorInformation(Event.Texts[Offset], Event.Caption);
  } else {
    ShowInformation(Event.Texts[Offset], Event.Caption);
  }
}

}  // namespace

// Event counts from 1. A number outside 1 to 7 makes at() throw, 0 included, since -1 becomes a
// huge index.
void RunFoundOrLostEvent(int Event, int32_t r) {
  const TFoundOrLost& Found = Events.at(static_cast<size_t>(Event - 1));
  // A draw outside the window is the usual case and leaves no trace: no box, no booking, no log
  // line.
  if (r < Found.First || r > Found.Last) return;
  ShowText(Found, r);
  if (Found.Money != 0) AddMoney(mkOther, Found.Money);
  // The change goes through FoodAfter because a loss may be larger than the store; the text and
  // the log line still name the full amount.
  if (Found.Food != 0) State.Food = FoodAfter(Found.Food);
  if (Found.LogLine) WriteLog(Found.LogLine);
}
