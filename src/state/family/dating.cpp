/*
 * Holds the tables of the girl search and answers from them by place number and girl. The texts,
 * the opening rule and the range of the acceptance draw are plain lookups that leave State alone;
 * DrawAcceptedGirlTraits is the step that writes to State, and it is meant for a girl who has
 * already said yes. Places, Girls and State.DatingPlaceOpen share one numbering of places, 0 to 7,
 * so a row moved in one has to move in the others. Place and Girl index the tables unchecked, so
 * the caller must pass values in range.
 */
#include "state/family/dating.h"

#include <initializer_list>

#include "platform/rtl.h"
#include "state/game_state.h"

namespace {

// Shared by the last two rows of Places, numbers 6 and 7, so a change of wording here shows at
// both.
const char* const HighSocietyHints[3] = {
    "Tahle vypadá docela pěkně, samozdřejmě je bohatá jako všechny, ale podle drbů moc rozumu nepobrala",
    "Tahle je příšerná, ale alespoň vypadá inteligentě a bohatě",
    "Tahle vypadá jako slušné, inteligentní a bohaté děvče"};

// The Leaving text spells out the same sum that LeavingCost holds, for example "50Kč" and 50 in
// row 2. The two are not linked, so a new cost has to be entered in both.
const std::array<TDatingPlaceTexts, DatingPlaceCount> Places{{
    {"Šel si tedy do hospody. Bylo tam narváno jako obvykle. Zběžně si se podíval po lidech a uviděl si tři dívky.",
     {"Tahle vypadá docela pěkně, ale asi je chudá", "Tahle je příšerně tlustá, ale za to možná bohatá",
      "Chudá, hnusná, co dodat..."},
     "Přisedl sis k ní a objednal jí pivo.", "Šel si tedy pryč, ale dal sis alespoň pár piv. To tě stojí 100Kč.", 100},
    {"Šel sis obhlédnout vesnici. Našel si tři dívky, které by docela šli.",
     {"Tahle vypadá docela pěkně, ale má malý statek", "Tahle je příšerně tlustá, ale její otec je velmi bohatý",
      "Chudá, hnusná, co dodat..., mimochodem si ji viděl, jak se hrabe v odpadcích"},
     "Vyčkal si až bude venku a potom si k ní přistoupil.",
     "Šel si tedy domů. Cesta tě vysílila, dal sis něco k jídlu. To tě stojí 100Kč.", 100},
    {"Šel si na autobusovou zastávku jako, že pojedeš autobusem. Uviděl si tam tři dívky, které by docela šli.",
     {"Tahle vypadá docela pěkně; nedá se rozeznat, jak je bohatá",
      "Tahle je příšerná. Jestli není bohatá tak je teda fuj...",
      "Hm, tahle vypadá lépe než obě ostatní, ale nevíš kolik má peněz"},
     "Přisedl sis k ní a začali jste si spolu povídat na téma autobusové spojení.",
     "Alespoň si se projel autobusem. To tě stojí 50Kč.", 50},
    {"Šel sis něco koupit do obchodu a narazil si tam na tři dívky.",
     {"Tahle vypadá docela pěkně, ale nese si strohý nákup",
      "Tahle je příšerná a asi pěkně blbá, zato si nese pořádně velkou tašku s nákupem",
      "Hm, tahle vypadá lépe než obě ostatní, ale nenese nic; jestli je tak chudá nebo se šla jen projít"},
     "Připojil si se k ní a začali jste si povídat o cenách zboží.",
     "Šel si tedy domů. Něco sis tam ale před tím koupil. To tě stojí 100Kč.", 100},
    {"Tak do parku se ti zachtělo. Šel si tedy do parku a narazil si tam na tři dívky.",
     {"Tahle vypadá docela pěkně, ale když ses k ní přiblížil začala tě žádat o almužnu",
      "Tahle je příšerná, ale alespoň vypadá inteligentě a bohatě",
      "Tahle vypadá děsně a na sobě má tolik šatů, jejichž cenu by určitě nespočítala"},
     "Přisedl sis k ní na lavičku a dali jste se do řeči o tom, jak je krásné počasí.",
     "Šel si tedy domů. Cesta tě vysílila, dal sis něco k jídlu. To tě stojí 100Kč.", 100},
    {"Šel si do kina, davají tam nějaký tuzemský film. Je tady docela hodně lidí, ale tobě se libíly zrovna tyhle "
     "tři dívky.",
     {"Tahle vypadá docela pěkně a pozorně se dívá na dění ve filmu",
      "Tahle je tlustá, očividně ji ten film nebaví, ale pravděpodobně je bohatá",
      "Tahle vypadá děsně a na sobě má tolik šatů, jejichž cenu by určitě nespočítala"},
     "Přisedl sis k ní na sousední sedadlo a začali jste spolu mluvit o tom filmu.",
     "Šel si tedy domů. Vstupenka stála 100Kč.", 100},
    {"Šel si na snobský večírek. Byla tam spousta dívek, ale tyhle tři se ti líbily nejvíce.",
     {HighSocietyHints[0], HighSocietyHints[1], HighSocietyHints[2]},
     "Přišel si k ní a požádal ji o tanec. Svolila a tak jste spolu tančili a mluvili o všem možném.",
     "Šel si tedy domů. Na večírek si musel přinést dárek. Ten tě stál 500Kč.", 500},
    {"Šel si na výstavu abstraktního umění nebo čeho. Byla tam spousta dívek, ale tyhle tři se ti líbily nejvíce.",
     {HighSocietyHints[0], HighSocietyHints[1], HighSocietyHints[2]},
     "Začal si nahlas obdivovat jeden obraz, který si před tím dlouho prohlížela, a ona k tobě přišla a začli jste "
     "si povídat.",
     "Šel si tedy domů. Vstupenka stála 1000Kč.", 1000},
}};

// One step of the odds: from this living standard up the draw is Random(Range).
struct TOddsStep {
  int FromStandard, Range;
};
// A trait: Random(Range) + Base, or just Base (no draw) when Range is 0.
struct TTrait {
  int Range, Base;
};

// Rows with fewer than five odds steps leave the rest zeroed, and a Range of 0 is how
// AcceptanceRange knows a step is unused. The steps have to run from the highest FromStandard
// down, because the first one that fits wins; with the step for 0 in front, the better odds would
// never be reached.
struct TGirlRow {
  std::array<TOddsStep, 5> Odds;  // first step that applies; the last used one starts at 0
  TTrait Standard, Beauty, Wits;
  uint8_t Popularity;
};

// By place, then left, middle, right.
const std::array<std::array<TGirlRow, 3>, DatingPlaceCount> Girls{{
    {{{{{{5, 3}, {2, 4}, {0, 6}}}, {2, 0}, {3, 6}, {6, 3}, 5},
      {{{{7, 3}, {4, 4}, {2, 6}, {0, 8}}}, {5, 2}, {3, 0}, {8, 1}, 4},
      {{{{2, 3}, {1, 4}, {0, 5}}}, {2, 0}, {3, 1}, {3, 7}, 7}}},
    {{{{{{7, 2}, {5, 3}, {2, 4}, {0, 6}}}, {2, 0}, {3, 6}, {6, 3}, 5},
      {{{{9, 2}, {7, 3}, {4, 4}, {2, 6}, {0, 8}}}, {5, 2}, {3, 0}, {8, 1}, 4},
      {{{{4, 2}, {2, 3}, {1, 4}, {0, 5}}}, {2, 0}, {3, 1}, {3, 7}, 7}}},
    {{{{{{5, 3}, {2, 4}, {0, 6}}}, {2, 1}, {3, 5}, {6, 2}, 5},
      {{{{7, 3}, {4, 4}, {2, 6}, {0, 8}}}, {5, 3}, {3, 0}, {8, 1}, 4},
      {{{{5, 3}, {3, 4}, {0, 5}}}, {5, 3}, {4, 5}, {2, 1}, 6}}},
    {{{{{{5, 3}, {2, 4}, {0, 6}}}, {2, 1}, {4, 5}, {5, 2}, 5},
      {{{{7, 3}, {4, 4}, {2, 6}, {0, 8}}}, {6, 4}, {2, 0}, {3, 1}, 3},
      {{{{5, 3}, {3, 4}, {0, 5}}}, {8, 1}, {4, 3}, {4, 2}, 5}}},
    {{{{{{0, 3}}}, {2, 0}, {5, 5}, {3, 2}, 8},
      {{{{8, 3}, {5, 4}, {3, 6}, {0, 8}}}, {5, 5}, {2, 0}, {4, 3}, 4},
      {{{{5, 3}, {3, 4}, {0, 5}}}, {4, 6}, {2, 0}, {2, 0}, 3}}},
    {{{{{{0, 4}}}, {3, 0}, {4, 5}, {4, 5}, 8},
      {{{{8, 3}, {5, 4}, {3, 6}, {0, 8}}}, {4, 6}, {0, 0}, {4, 3}, 4},
      {{{{5, 3}, {3, 4}, {0, 5}}}, {3, 7}, {0, 0}, {0, 1}, 3}}},
    {{{{{{8, 3}, {0, 5}}}, {4, 6}, {6, 4}, {2, 0}, 6},
      {{{{8, 3}, {0, 5}}}, {3, 7}, {0, 1}, {4, 5}, 4},
      {{{{0, 4}}}, {4, 6}, {7, 3}, {7, 3}, 7}}},
    {{{{{{0, 4}}}, {5, 6}, {7, 4}, {3, 0}, 7},
      {{{{0, 3}}}, {4, 7}, {0, 2}, {5, 5}, 5},
      {{{{0, 4}}}, {5, 6}, {8, 3}, {8, 3}, 8}}},
}};

// Random(N) gives 0 to N - 1, so {3, 6} yields 6, 7 or 8. A fixed trait such as {0, 1} is always 1
// and takes no number from the generator. The largest value the table can produce is 10, well
// inside uint8_t.
uint8_t DrawTrait(const TTrait& Trait) {
  return static_cast<uint8_t>(Trait.Range == 0 ? Trait.Base : Random(Trait.Range) + Trait.Base);
}

}  // namespace

const TDatingPlaceTexts& DatingPlaceTexts(int Place) { return Places[Place]; }

// Places 0 and 1 need neither an invitation nor money. For the others the invitation is checked
// first, so a high living standard alone does not open place 6 or 7. With the invitation, place 6
// opens from living standard 5 and place 7 from 7.
bool DatingPlaceIsOpen(int Place, int LivingStandard) {
  if (Place < 2) return true;
  if (State.DatingPlaceOpen[Place] == 0) return false;
  if (Place == 6) return LivingStandard > 4;
  if (Place == 7) return LivingStandard > 6;
  return true;
}

// A smaller result means better odds, since two values of the draw count as yes. For place 0, the
// left girl and living standard 4, the step {5, 3} does not fit and {2, 4} does, so the result is
// 4 and she agrees in 2 cases out of 4. A range of 2, as for the middle girl of place 1 from
// standard 9 up, makes the yes certain.
int AcceptanceRange(int Place, TGirl Girl, int LivingStandard) {
  for (const TOddsStep& Step : Girls[Place][Girl].Odds)
    if (Step.Range != 0 && LivingStandard >= Step.FromStandard) return Step.Range;
  // Reached only with a negative living standard, because each row has a used step that starts at
  // 0.
  return 0;
}

// Overwrites the partner's four trait fields in State. The middle girl of place 1, for example,
// gets a living standard of 2 to 6, beauty 0 to 2, intelligence 1 to 8 and popularity 4. The three
// draws take successive numbers from one generator, so swapping the lines would give other traits
// for the same seed.
void DrawAcceptedGirlTraits(int Place, TGirl Girl) {
  const TGirlRow& Row = Girls[Place][Girl];
  State.PartnerLivingStandard = DrawTrait(Row.Standard);
  State.PartnerBeauty = DrawTrait(Row.Beauty);
  State.PartnerIntelligence = DrawTrait(Row.Wits);
  State.PartnerPopularity = Row.Popularity;
}
