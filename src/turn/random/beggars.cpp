// Event 11: two beggars ask to come in. Whether they are carriers of a plague or gods in
// disguise depends on r; the wrong answer ends the game.
#include <array>
#include <vector>

#include "state/economy/money.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/screen_door.h"
#include "turn/frame/boxes.h"
#include "turn/random/random_events.h"

namespace {

// Asks whether to let two beggars in and looks up the outcome in a table by the roll and the
// answer. Each entry gives the boxes to show, the money to book and whether the game ends.
// RunBeggarsEvent then works through the entry in that order, with the log line between the boxes
// and the money.
constexpr const char* Caption = "Žebráci";
constexpr const char* Invited = "Slitovali jste se nad nimi a pozvali je k rozjedené večeri.";
constexpr const char* SentAway =
    "Žádné slitování! Ani jste se k nim nepřiblížili a vyhnali je ven. Ať si jdou vybírat popelnice.";

// One outcome. Money of 0 books nothing, and the boxes are shown in list order, so a list may have
// any length.
struct TBeggarsAnswer {
  std::vector<const char*> Boxes;
  int64_t Money;
  bool EndsGame;
};

// By visit (r = 5000, r = 15000) and answer (no, yes).
const std::array<std::array<TBeggarsAnswer, 2>, 2> Answers = {{
    {{
        {{SentAway, "A udělali jste dobře, protože ty dva našli asi za týden mrtvé u jednoho vašeho souseda.",
          "A soused byl mrtvý taky. Oba žebráci totiž přenášeli vysoce infekční smrtelnou nemoc. Ještě že jste je vyhnali!"},
         0, false},
        {{Invited,
          "Po večeři začali žebráci povídat vtipy a všichni jste se kolem nich shlukli. Asi po dvou hodinách řekli, že už musejí jít.",
          "A tak jste je všichni vyprovodili ven a řekli jim ať zase někdy příjdou. Potom jste šli spát.",
          "A už jste se nikdy neprobudili. Ti žebráci totiž přenášeli neznámý vir, který na oběti okamžitě smrtelně zaútočí.",
          "Ráno vás našla v posteli mrtvé sousedka, která si s vámi přišla popovídat o prodeji svéhoho pozemku.",
          "Vešla dovnitř, protože viděla venku před domem mrtvá těla těch dvou tajemných, neznámým virem nakažených žebráků."},
         0, true},
    }},
    {{
        {{SentAway,
          "Ale udělali jste velmi špatně. Za 3 dny přišla velká potopa. Bylo to hodně divné, protože v okolí není žádná řeka.",
          "Ti dva totiž byli Bohové Zeus a Hermes, kteří vás přišli vyzkoušet.",
          "No, to už je ale stejně jedno, protože nikdo z vás potopu nepřežil."},
         0, true},
        {{Invited,
          "Jakmile povečeřeli, oba vstali, poděkovali vám a také se představili. Bůh Zeus a Bůh Hermes! Hups!",
          "Za vaše pohostinství vám chtějí něco dát. Zeptali se vás. A vy jste bez otálení řekli - hodně peněz!",
          "No a tak vám tedy Bůh Zeus a Bůh Hermes dali 1 000 000 000Kč. Potom se s vámi rozloučili a odešli."},
         1000000000, false},
    }},
}};

}  // namespace

void RunBeggarsEvent(int32_t r) {
  // Only two values of r bring the beggars; the table has no row for others, and without this test
  // they would land in the first row.
  if (r != 5000 && r != 15000) return;
  const bool LetIn = AskYesNo(
      "Jednou navečer k vám přišli dva žebráci a prosili o trochu jídla. Pozveš je dál?", Caption);
  // Both conditions serve as indexes, false as 0 and true as 1: r = 5000 with yes picks
  // Answers[0][1], the deadly visit, and r = 15000 with yes picks Answers[1][1], the gift of
  // 1000000000.
  const TBeggarsAnswer& Answer = Answers[r == 15000][LetIn];
  for (const char* Text : Answer.Boxes) ShowInformation(Text, Caption);
  WriteLog(LetIn ? "Pustil jsi do domu žebráky" : "Nepustil jsi do domu žebráky");
  if (Answer.Money != 0) AddMoney(mkOther, Answer.Money);
  // Left to the end, so the texts and the log line precede the game-over screen.
  if (Answer.EndsGame) ShowGameOver();
}
