// Events 8 and 9: what the family costs. The window of twelve values is four groups of three:
// a son over 12, a daughter over 12, the wife or fiancée, and everyone; a group whose person is
// missing passes its values on to the next group.
#include <array>

#include "state/economy/money.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/frame/boxes.h"
#include "turn/random/random_events.h"

namespace {

// Charges the family a fixed cost with one of three texts chosen from the roll. RunFamilyExpense
// turns r into an offset from 0 to 11; the offset divided by 3 gives the group, which ListOfGroup
// maps to a person the family really has, and the remainder gives the text. The two events share
// this code and differ only in their TFamilyExpense record. The order of the enum must match the
// order of the rows in both text tables, since its values index them.
enum TExpenseList { elSon, elDaughter, elWife, elFiancee, elGeneral, ExpenseListCount };
using TExpenseTexts = std::array<std::array<const char*, 3>, ExpenseListCount>;

// Cost is stored as a positive amount and negated when booked. Minor decides whether the player's
// setting may hide the box.
struct TFamilyExpense {
  int32_t First;  // the window is First .. First + 11
  const char* Caption;
  bool Minor;
  int64_t Cost;
  TExpenseTexts Texts;
};

const TFamilyExpense SmallExpense = {
    20, "-1000Kč", true, 1000,
    {{
        {{ // son
            "Tvůj syn se zase jednou pořádně vo...l. Stálo tě to 1000Kč.",
            "Syn ve škole vylomil dveře. Za škody jsi musel zaplatit 1000Kč.",
            "Tvůj syn prodal staré rádio a peníze propil s kamarády. Nové rádio stálo 1000Kč.",
        }},
        {{ // daughter
            "Tvoje dcera byla na diskotéce. Utratila tam 1000Kč.",
            "Tvoje dcera si chtěla koupit nový make-up. Stálo tě to 1000Kč.",
            "Tvoje dcera jela na víkend ke kamarádce. Utratila tam 1000Kč.",
        }},
        {{ // wife
            "Tvoje manželka si zase jednou chtěla někam vyrazit. Utratil si 1000Kč.",
            "Tvoje manželka spálila žehličkou tvoji novou košili. Nová stála 1000Kč.",
            "Tvoje manželka rozbila kuchyňského robota. Nový stál 1000Kč.",
        }},
        {{ // fiancée
            "Tvoje snoubenka tě donutila, aby si ji pozval na večeři. Utratil si za ni 1000Kč.",
            "Tvé snoubence by udělala velkou radost kytka. Největší stála 1000Kč.",
            "Tvoje snoubenka chtěla nové sexy prádelko. Stálo 1000Kč.",
        }},
        {{ // general
            "Jednou jsi v hospodě hrál karty. Prohrál jsi 1000 Kč.",
            "Sousedova kráva podupala plot. Soused tvrdí, že to je tvoje část plotu. Tak jsi ji musel zaplatit. Oprava stála 1000 Kč.",
            "Jednoho dne jsi doma nenašel 1000 Kč, které tam určitě měly být.",
        }},
    }}};

// The window 32 to 43 begins right after the small expense's 20 to 31, so no r fits both.
const TFamilyExpense LargeExpense = {
    32, "-20000Kč", false, 20000,
    {{
        {{ // son
            "Tvůj syn potřebuje peníze na studia. Dal si mu tedy 20000Kč.",
            "Tvůj syn prodal televizi a peníze propil s kamarády. Nová televize stála 20000 Kč.",
            "Tvůj syn potřebuje nový program do počítače. Stojí 20000Kč.",
        }},
        {{ // daughter
            "Tvoje dcera jede na školní výlet do Švédska. Potřebuje 20000Kč.",
            "Tvoje dcera si nechala udělat plastickou operaci. Stálo tě to 20000Kč.",
            "Když se tvoje dcera pokoušela vařit, vybouchla trouba. Nová stála 20000Kč.",
        }},
        {{ // wife
            "Tvoje manželka chce jet na dovolenou. Ta stojí 20000Kč.",
            "Manželka chce novou pračku a troubu. Stálo tě to 20000Kč.",
            "Tvoje manželka chce vylepšit dům. Potřebuje 20000Kč.",
        }},
        {{ // fiancée
            "Tvoje snoubenka chce s tebou strávit více času na dovolené. Ta stála 20000Kč.",
            "Tvoje snoubenka se zamilovala do jiného. Podplatil si ho, aby se s ní rozešel. Úplatek byl 20000Kč",
            "Tvoje snoubenka se k tobě chce dočasně nastěhovat. Rekonstrukce pokoje stojí 20000Kč.",
        }},
        {{ // general
            "Kdosi k tobě přišel a tvrdil, že tvůj dědeček dlužil jeho dědečkovi 20000 Kč. Když do tebe tři hodiny hučel, raději jsi mu ty peníze dal.",
            "Soused tvrdí, že se mu k tobě dírou v plotě dostalo několik zvířat v celkové hodnotě 20000Kč. Víš, že by dohadování nemělo smysl a tak mu je dáváš.",
            "Jednoho dne jsi doma nenašel 20000 Kč, které tam určitě měly být.",
        }},
    }}};

// Married children count too.
bool HasChildOver12(uint8_t IsMale) {
  // Only the first ChildCount slots are read. The age test is strict: a child of 12 does not
  // count, one of 13 does.
  for (int Slot = 0; Slot < State.ChildCount; ++Slot)
    if (State.ChildIsMale[Slot] == IsMale && State.ChildAge[Slot] > 12) return true;
  return false;
}

// Each test also admits the lower groups, which is how values pass on. Group 1 with no daughter
// over 12 but a wife gives elWife; with no partner either it gives elGeneral. Group 3 fails every
// test and is always general. The sequence of the tests matters: group 0 must look for a son
// before a daughter.
TExpenseList ListOfGroup(int32_t Group) {
  if (Group == 0 && HasChildOver12(1)) return elSon;
  if (Group <= 1 && HasChildOver12(0)) return elDaughter;
  if (Group <= 2 && State.PartnerStatus == psWife) return elWife;
  if (Group <= 2 && State.PartnerStatus == psFiancee) return elFiancee;
  return elGeneral;
}

void RunFamilyExpense(const TFamilyExpense& Expense, int32_t r) {
  const int32_t Offset = r - Expense.First;
  if (Offset < 0 || Offset > 11) return;
  // With the small expense and r = 24 the offset is 4: group 1, text 1, so a family with a
  // daughter over 12 gets the make-up line.
  const char* Text = Expense.Texts[ListOfGroup(Offset / 3)][Offset % 3];
  if (Expense.Minor) {
    ShowMinorInformation(Text, Expense.Caption);
  } else {
    ShowInformation(Text, Expense.Caption);
  }
  // Outside the branch, so the money goes even when minor boxes are switched off.
  AddMoney(mkOther, -Expense.Cost);
}

}  // namespace

void RunSmallFamilyExpense(int32_t r) { RunFamilyExpense(SmallExpense, r); }
void RunLargeFamilyExpense(int32_t r) { RunFamilyExpense(LargeExpense, r); }
