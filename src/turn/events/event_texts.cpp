/*
 * Turns the number of an event text into the finished sentence for a box. FormatEventText picks
 * the pattern from the table, SpliceEventText copies it piece by piece, and PlaceholderValue
 * supplies what replaces each name in braces. The values come from the shared TurnEvents, and for
 * prices from State, at the moment of the call. An event must therefore store its amount, count,
 * kind and name before it asks for the text; values stored afterwards do not appear in a string
 * already built.
 */
#include "turn/events/event_texts.h"

#include <array>
#include <cstring>
#include <string_view>

#include "platform/rtl.h"
#include "state/buildings/kind_names.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/frame/event_context.h"

namespace {

// Texts 0..89; 63 has none. The pieces run together exactly as written: no blank is added
// around a spliced value.
constexpr std::array<const char*, 90> EventTexts = {
    /*  0 */ "Dav rozzuřených lidí ti udělal škody za {A}Kč.",
    /*  1 */ "Dav rozzuřených lidí ti zabil psa.",
    /*  2 */ "Dav rozzuřených lidí ti zničil {A} jídla.",
    /*  3 */ "Kluci z vesnice ti kameny rozbili {A} oken. Zasklení každého stálo 500 Kč.",
    /*  4 */ "Nějací šílenci ti zabili {A} {N}.",
    /*  5 */ "Soused ti na pozemek hodil pár molotovových koktejlů a zapálil ti {A} polí pozemku.",
    /*  6 */ "Někdo zbil tvou ženu. Léky stály 10000 Kč. Obliba u ženy -2.",
    /*  7 */ "Přišel ti výhružný dopis. Leckdo ti hrozí, že jestli to takhle půjde dál, tak tě zabije...",
    /*  8 */ "Kluci z vesnice ti kameny rozbili okno. Zasklení stálo 500 Kč.",
    /*  9 */ "Anonymní dárce ti poslal {A}Kč.",
    /* 10 */ "Anonymní dárce ti poslal {A} jídla.",
    /* 11 */ "Vláda je velmi nespokojena s tvým chováním.",
    /* 12 */ "Úředníci ti dali jakousi pokutu. Ani nevíš za co a musíš platit {A} Kč.",
    /* 13 */ "Vládní úředníci našli chybu ve tvých dokumentech. Musíš zaplatit pokutu {A} Kč.",
    /* 14 */ "Vláda ti oficiálně nařídila, že musíš zvednout všem svým zaměstnancům mzdy o {A} Kč.",
    /* 15 */ "Policie ti zabavila {A} {N}. Prý trpí neznámou nemocí a musí být utraceni.",
    /* 16 */ "Policie u tebe našla nelegálně drženou stíhačku, kterou jsi v životě neviděl. Aby ses "
             "vyhnul vězení musíš zaplatit {A} Kč.",
    /* 17 */ "Vláda je mírně nespokojena s tvým chováním.",
    /* 18 */ "Vláda tě pochválila ve své zprávě o stavu obcí.",
    /* 19 */ "Dostal jsi od vlády dotaci {A} Kč.",
    /* 20 */ "Dostal jsi Vyznamenání vzorného občana a s ním {A} Kč prémie.",
    /* 21 */ "Vláda ti nabídla funkci zemědělského poradce ministerstva obrany. To znamená, že "
             "nemusíš nic dělat a budeš za to dostávat 50000 kč za čtvrt roku a později i víc... "
             "Samozřejmě si to vzal.",
    /* 22 */ "Premiér ti daroval kamion jídla. Bylo tam {A} jídla.",
    /* 23 */ "Jakýsi Rus ti ukradl {A} Kč.",
    /* 24 */ "Agenti ruské tajné služby ti zastřelili {A} {N}.",
    /* 25 */ "Car vyjádřil nespokojenost s tvým chováním.",
    /* 26 */ "Car tě velmi důrazně upozornil na nevhodnost tvého chování.",
    /* 27 */ "Car ti posílá výhružný dopis.",
    /* 28 */ "Car vyjádřil spokojenost s tvým chováním a poslal ti jako dar {A} Kč.",
    /* 29 */ "Jakýsi Rus k tobě přijel na návštěvu s kamionem jídla a řekl, že když si tak hodný na "
             "Rusko, tak ti to jídlo nechá. Bylo tam {A} jídla.",
    /* 30 */ "Ruští inženýři ti zdarma opravili všechny budovy.",
    /* 31 */ "Car ti poslal vlak plný jídla. Bylo ho tam {A}.",
    /* 32 */ "Policie ti vrátila {A} {N}, které ti prý kdosi ukradl.",
    /* 33 */ "Rusové ti darovali {B} {N}. {B-A} z nich se ti ale nevešlo do budov, takže jsi je "
             "prodal, {P}Kč za kus.",
    /* 34 */ "Rusové ti darovali {B} {N}.",
    /* 35 */ "Car tě chválí za tvůj postoj k Matičce Rusi a jako odměnu ti Rusové postaví nějakou "
             "budovu plnou zvířat. Bude to {BN}. Počkej do konce čtvtletí a pak klikni, kam to "
             "chceš postavit!",
    /* 36 */ "Car tě chválí za tvůj postoj k Matičce Rusi a jako odměnu ti Rusové postaví nějakou "
             "budovu. Bude to {BN}. Počkej do konce čtvtletí a pak klikni, kam to chceš postavit!",
    /* 37 */ "Kdo jinému jámu kopá, sám do ní padá. Soused spadl do jámy, kterou na tebe kopal a ty "
             "jsi ho vyléčil ve své veterině. Dal ti {A}Kč.",
    /* 38 */ "Starosta se zranil při nošení dříví do lesa. Ty jsi mu za {A} trochu pomohl a u vás v "
             "obci se vžilo nové přísloví.",
    /* 39 */ "Lidé z okolí se ve tvých veterinách léčí. Platí za to {A}Kč.",
    /* 40 */ "Několik malomocných přišlo prosit do tvých veterin o smrtící injekci. Veterinář jim je "
             "za {A}Kč dal.",
    /* 41 */ "Spojené státy vyjádřily nespokojenost s tvým chováním.",
    /* 42 */ "Záhadně se ti ztratilo {A} {N}.",
    /* 43 */ "Kdosi ti ukradl {A} Kč.",
    /* 44 */ "Spojené státy prohlásily, že vyvíjíš jaderné zbraně a jestli s tím nepřestaneš, budou "
             "tě bombardovat. Obec tě podporuje a obliba u ní se zvedá o 1.",
    /* 45 */ "USA tě za něco zažalovaly a vysoudily na tobě {A} Kč.",
    /* 46 */ "Amerika tě začala bombardovat. Stabilita všech budov se snižuje o {K}. Vláda i obec "
             "jsou s tebou. Obliba u vlády se ti zvyšuje o 1 a u obce o 2.",
    /* 47 */ "Americké komando ti postřílelo {A} {N} ve jejich obydlí.",
    /* 48 */ "USA zostřily bombardování. Stabilita všech budova se snižuje o {K}. Rusové, vláda a "
             "obec ti vyslovili podporu. Obliba u Ruska se ti zvyšuje o 1, u vlády o 2 a u obce o 3.",
    /* 49 */ "Na tvém kontě se nějak octlo {A} Kč.",
    /* 50 */ "Nějaký anglicky mluvící muž ti dal {A} {N}.",
    /* 51 */ "Americký prezident tě pochválil za tvůj postoj k jeho zemi.",
    /* 52 */ "USA ti poslaly dotaci {A} Kč.",
    /* 53 */ "Amerika ti poslala humanitární pomoc: {A} jídla. Obliba u SAN se ti snížila o 1.",
    /* 54 */ "USA ti veřejně poslaly {A} Kč. Obliba u Ruska se ti snížila o 1, u vlády o 2 a u obce "
             "o 3.",
    /* 55 */ "USA ti zdarma opravily všechny budovy.",
    /* 56 */ "Američtí úředníci se shodli, že {N} pro tebe je nejlepší způsob, jak vyjádřit dík "
             "tvoji podpoře USA.",
    /* 57 */ "Kdosi nabodl tvých {A} {N} na kůl.",
    /* 58 */ "Několik tygrů ti sežralo {A} {N}.",
    /* 59 */ "Navštívil tě pomalovaný černý šaman a řekl ti, že tě stihne strašná kletba. Po několika "
             "dnech tě doopravdy stihla. Máš o {A} Kč méně...",
    /* 60 */ "Někdo ti otrávil vodu. Zahynulo 15% zvířat a dekontaminace stála {A} Kč.",
    /* 61 */ "Pronásledují tě příšerné noční můry. Vidíš v nich jakousi černou postavu v příšerné "
             "masce. Návštěva psychologa stála {A} Kč.",
    /* 62 */ "Přijel k tobě barevný vyslanec a upozornil tě na tvůj nevhodný postoj k SAN.",
    /* 63 */ nullptr,
    /* 64 */ "Tvoje děti vyděsilo několik černochů {Q}převlečných{Q} za čerty. Obliba u dětí se ti "
             "snižuje o 1.",
    /* 65 */ "Tvoji manželku vyděsila černá postava, kterou si spletla s čertem. Obliba u ní se ti "
             "snižuje o 1.",
    /* 66 */ "Přijelo k tobě poselstvo ze SAN a přivezlo ti darem {K} krav a {A} Kč.",
    /* 67 */ "Přijel k tobě barevný vyslanec a poděkoval ti za tvůj boj proti nepřátelům Afriky.",
    /* 68 */ "Přijel k tobě umělecký černošský soubor a uspořádal představení pro sousedy a rodinu. "
             "Obliba u obce se ti zvyšuje o 2 a u rodiny o 5.",
    /* 69 */ "Přijel k tobě umělecký černošský soubor a uspořádal obrovský průvod a slavnost pro "
             "sousedy a rodinu. Obliba u obce se ti zvyšuje o 5 a u rodiny na maximum.",
    /* 70 */ "Přijelo k tobě poselstvo ze SAN a přivezlo ti darem sošku svého bůžka, kterou jsi ve "
             "dražbě prodal za {A} Kč.",
    /* 71 */ "Přijelo k tobě poselstvo ze SAN a přivezlo ti darem velkou a krásnou sošku svého "
             "bůžka, kterou jsi ve dražbě prodal za {A} Kč.",
    /* 72 */ "Ze SAN ti poslali, čeho mají sami málo: jídlo. Bylo ho {A}.",
    /* 73 */ "SAN ti poslaly otroky, kteří ti opravili všechny budovy.",
    /* 74 */ "Lidé z SANu se složili na materiál a posílají otroky, aby ti postavili {N}.",
    /* 75 */ "Vedení EFS je rozhořčeno tvým chováním, a proto ti zdražilo nákup všech zvířat o {K}%.",
    /* 76 */ "Promluvil sis s předsedou EFS, s kterým ses zkamarádil, a on ti slíbil, že ti EFS bude "
             "prodávat zvířata o {K}% levněji.",
    /* 77 */ "Úředníci z EFS u tebe provedli nečekanou hygienickou kontrolu. Nenašli prakticky nic "
             "vážného, ale přesto ti napařili pokutu ve výši {A} Kč.",
    /* 78 */ "Protože nejsi zadobře s vedením EFS, byly ti zvýšeny daně o {K}%.",
    /* 79 */ "Na schůzi předseda EFS důrazně prohlásil, že tvoje zvířata vůbec nejsou dobrá a "
             "doporučil všem, aby je nekupovali. Musel jsi proto snížit jejich cenu o {K}%, aby si "
             "je někdo vůbec koupil.",
    /* 80 */ "Na schůzi EFS se doporučilo od tebe nekupovat zvířata. Musel jsi proto snížit jejich "
             "cenu o {K}%, aby si je někdo vůbec koupil.",
    /* 81 */ "Na schůzi EFS byla pochválena tvoje zvířata a díky tomu je teď můžeš prodávat o {K}% "
             "dráž.",
    /* 82 */ "Na schůzi EFS byla tvoje zvířata prohlášena za vzor všem farmářům a díky tomu je teď "
             "můžeš prodávat o {K}% dráž.",
    /* 83 */ "Vedení EFS tě pokáralo za tvé nevhodné chování.",
    /* 84 */ "Vedení EFS tě pochválilo za vzorné plnění povinností.",
    /* 85 */ "Domluvil ses s vedením EFS na dotaci na podporu zemědělství ve výši {A} Kč.",
    /* 86 */ "Předseda EFS ti jako dar poslal {B} jídla a {A} Kč.",
    /* 87 */ "Pozval jsi svého kamaráda, vysokého úředníka v EFS, na skleničku a on ti přislíbil, že "
             "se zajistí o to, aby ti byly sníženy daně o {K}%.",
    /* 88 */ "Obdržel jsi od EFS dotaci pro rozvoj venkova ve výši {A} Kč.",
    /* 89 */ "Na své schůzi vedení EFS rozhodlo, že ti bude každého čtvrt roku vyplácet 20000 Kč "
             "(+inflace) na údržbu tvé perly mezi brumami.",
};

// Price per head for text 33, where the animals that found no room are sold. It is looked up when
// the text is built, so it shows the female price in force at that moment, and EventKind must then
// hold an animal kind.
std::string FemalePriceOfEventKind() {
  const uint8_t Kind = TurnEvents.EventKind;
  // EventKind also carries percentages and building kinds, which may lie beyond the price array.
  // Such a value yields an empty string instead of a read past the end.
  return Kind < AnimalKindCount ? IntToStr(State.AnimalFemalePrice[Kind]) : "";
}

// Gives the text that replaces one placeholder; Name comes without its braces and must match
// exactly, capitals included. EventKind is read in three ways: {K} prints it as a plain number,
// {P} takes it as an animal kind and {BN} as a building kind. One text can therefore combine these
// only if the same number suits each reading. For ShowMoneyEvent with text 85 and 300000, {A}
// becomes "300000" while the rest of the sentence stays as written.
std::string PlaceholderValue(std::string_view Name) {
  const TTurnEvents& E = TurnEvents;
  if (Name == "A") return IntToStr(E.EventAmount);
  if (Name == "B") return IntToStr(E.EventCount);
  // The part of a gift that did not fit: EventCount holds the number given and EventAmount the
  // number housed. With 12 given and 9 housed, text 33 reports 3 sold.
  if (Name == "B-A") return IntToStr(E.EventCount - E.EventAmount);
  // Inserted without any change of grammatical form, so the event must store a form that suits its
  // sentence. After a number that is the genitive plural, as in "12 slepic"; texts 56 and 74 use
  // the name with no number before it.
  if (Name == "N") return E.EventName;
  if (Name == "K") return IntToStr(E.EventKind);
  if (Name == "P") return FemalePriceOfEventKind();
  // Used by texts 35 and 36, which announce a promised building, so EventKind must hold the
  // building's kind by then.
  if (Name == "BN") return GetBuildingKindName(E.EventKind);
  if (Name == "Q") return "\"";
  // An unknown name comes back with its braces, so a misspelt placeholder stays visible in the
  // box: {X} is shown as {X}. The string is built by appending because a string_view cannot be
  // joined to a literal with +.
  return std::string("{").append(Name).append("}");
}

}  // namespace

// Walks the pattern once from left to right, copying plain text and replacing each {name}. Values
// go straight into the result and are not searched again, so braces inside a value would stay as
// they are. With EventAmount 12 and EventName "slepic", the end of text 4, "zabili {A} {N}.",
// becomes "zabili 12 slepic."; the blank between the two comes from the pattern. Pattern must be a
// terminated string and not null, which FormatEventText checks for the table's texts.
std::string SpliceEventText(const char* Pattern) {
  std::string Text;
  for (const char* At = Pattern; *At;) {
    const char* Open = std::strchr(At, '{');
    // The closing brace is sought from the opening one onward, so a stray } earlier in the text
    // counts as plain text. Without an opening brace there is no search, since strchr must not be
    // given a null pointer.
    const char* Close = Open ? std::strchr(Open, '}') : nullptr;
    // No complete placeholder is left, so the remainder is copied as it stands, including a { that
    // is never closed. Leaving the loop here matters because At has not moved on.
    if (!Close) {
      Text += At;
      break;
    }
    // Copies the characters from At up to, but not including, the brace. The range is empty when a
    // placeholder opens the pattern or directly follows another one.
    Text.append(At, Open);
    // The view covers only the name between the braces: for {B-A} it starts at B and is three
    // characters long. It points into the pattern itself, which outlives the call.
    Text += PlaceholderValue(std::string_view(Open + 1, Close - Open - 1));
    // Continues behind the closing brace. If the placeholder was the last thing in the pattern, At
    // now stands on the terminator and the loop ends.
    At = Close + 1;
  }
  return Text;
}

// Replaces Text as a whole when the number has a pattern. For 63, or a number from 90 upward, Text
// keeps what it held before, so the caller decides what is shown then; ShowEventText passes an
// empty string and would show an empty box.
void FormatEventText(uint8_t Id, std::string& Text) {
  // The size test has to come first, since it guards the index used in the second. The second test
  // catches the null entry, which SpliceEventText could not read.
  if (Id < EventTexts.size() && EventTexts[Id]) Text = SpliceEventText(EventTexts[Id]);
}
