/*
 * Walks through the unexpected parcel: roll 50 is anthrax, 150 leaflets and 250 a golden
 * statuette. The player's answers, queued in Host, choose the path: open it or not, then either
 * dig in the powder or call the firefighters. Each path is checked for its boxes, the change in
 * money and whether the game goes on. ParcelMayCome decides by living standard whether the draw is
 * made at all.
 */
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/host.h"
#include "state/game_state.h"
#include "support/new_game_state.h"
#include "turn/random/random_events.h"
#include "turn_fixture.h"

namespace {

using ParcelTest = TurnTest;

constexpr const char* Parcel = "Dostal si balík, který jsi nečekal. Zpáteční adresa je USA. Otevřeš ho?";
constexpr const char* Powder = "Otevřel si balík. Je v něm nějaký bílý prášek. Pohrabeš se v prášku?";
constexpr const char* Firefighters = "Zavoláš hasiče, aby se na ten balík podívali?";

// Answers are given in the order of the questions. Leaflets bring no powder, so an opened parcel
// on roll 150 takes one answer where the others take two.
struct TParcelCase {
  int32_t Roll;
  std::vector<int> Answers;
  std::vector<std::string> Boxes;  // all but the game over's own
  int64_t Money;
  bool GameOver = false;
};

// The same content pays differently by path: the statuette brings 30000 if found by hand, and
// nothing if burnt or kept by the firefighters. Anthrax brings 50000 when reported, costs 30000
// when opened but left alone, and ends the game when touched. Refusing both questions costs
// nothing and does not reveal the content.
TEST_F(ParcelTest, EveryPathOfTheParcel) {
  const TParcelCase Cases[] = {
      {50, {IDYES, IDYES},
       {Parcel, Powder,
        "Bohužel to byl antrax a ty a celá tvoje rodina jste byli nakaženi snětí slezinou a nikdo z vás ji "
        "nepřežil. Příště si dávej větší pozor!"},
       0, true},
      {50, {IDYES, IDNO},
       {Parcel, Powder,
        "V prášku si se sice nepohrabal, ale stejnak si dostal snět slezinou. Naštěstí to nebylo tak vážné a po "
        "dvou měsících tě pustili z nemocice. Náklady na ošetření byly 30000Kč."},
       -30000},
      {150, {IDYES}, {Parcel, "Otevřel si balík. Nic zajímavého v něm nebylo. Jenom nějaké letáky."}, 0},
      {250, {IDYES, IDYES},
       {Parcel, Powder,
        "V prášku byla zastrčena krásná zlatá soška. Na cedulce stálo, že to je dárek od příbuzných z Ameriky. "
        "Soška má cenu 30000Kč."},
       30000},
      {250, {IDYES, IDNO},
       {Parcel, Powder,
        "Balík si nechal balíkem a okamžitě si ho spálil. Později si se šel podívat, co z toho zbylo. Viděl si "
        "nějakou dříve zlatou a cennou, teď už ale ohořelou a bezcennou sošku. No co se dá dělat."},
       0},
      {50, {IDNO, IDYES},
       {Parcel, Firefighters,
        "Zavolal si tedy hasiče. Přijeli a balík opatrně odvezli do laboratoře. Tam zjistili, že to byl antrax! "
        "Jako odměnu za to, že si objevil na našem území antrax, dostáváš 50000Kč. Uf, bylo to o kousek."},
       50000},
      {150, {IDNO, IDYES},
       {Parcel, Firefighters,
        "Zavolal si tedy hasiče. Přijeli a balík opatrně odvezli do laboratoře. Tam zjistili, že to byli nějaké "
        "reklamní letáky. Za výjezd hasičů zaplatíš 10000Kč."},
       -10000},
      {250, {IDNO, IDYES},
       {Parcel, Firefighters,
        "Zavolal si tedy hasiče. Přijeli a balík opatrně odvezli do laboratoře. Tam zjistili, že tam byla nějaká "
        "soška s lístem, že je to dárek od příbuzných z Ameriky. Nechali si ji, jako zaplacení výjezdu hasičů."},
       0},
      {50, {IDNO, IDNO}, {Parcel, Firefighters}, 0},
  };
  for (const TParcelCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "r " << Case.Roll << ", answers " << Case.Answers.size());
    // A fresh game for each case, because the anthrax path destroys the buildings and the cases
    // after it need a running game.
    SetUpNewGameState();
    NewLogTexts();
    // Drops the boxes of the setup. Host.Boxes itself keeps growing over the cases, so First marks
    // where this case's records begin.
    NewBoxTexts();
    const size_t First = Host.Boxes.size();
    for (int Answer : Case.Answers) Host.QueueAnswer(Answer);
    const int64_t Before = State.Money;
    RunParcelEvent(Case.Roll);
    std::vector<std::string> Boxes = NewBoxTexts();
    if (Case.GameOver) {
      ASSERT_FALSE(Boxes.empty());
      EXPECT_EQ(Host.Boxes.back().Caption, "GameOver");
      // The game over adds a last box of its own. Its caption is checked above, then it is taken
      // off so that the table needs to list the parcel's texts alone.
      Boxes.pop_back();
    }
    EXPECT_EQ(Boxes, Case.Boxes);
    for (size_t Box = 0; Box < Case.Boxes.size(); ++Box) EXPECT_EQ(Host.Boxes[First + Box].Caption, "Balík");
    EXPECT_EQ(State.Buildings.Exists(), !Case.GameOver);
    EXPECT_EQ(State.Money - Before, Case.Money);
    EXPECT_EQ(NewLogTexts().front(), "Obdržen neznámý balíček");
    // An answer left over would mean that a question was never asked, and it would go to the first
    // question of the next case.
    EXPECT_EQ(Host.PendingAnswers(), 0u);
  }
}

TEST_F(ParcelTest, OnlyAboveLivingStandardFiveAndOnlyOnItsThreeValues) {
  State.Money = 4700000;  // worth 4.9 million: standard 5
  EXPECT_FALSE(ParcelMayCome());
  State.Money = 5000000;  // 5.2 million: standard 6
  EXPECT_TRUE(ParcelMayCome());
  // Each ParcelMayCome call looks up the living standard and logs it, once per call. Reading the
  // lines here also empties the log for the check after the misses.
  EXPECT_EQ(NewLogTexts(), (std::vector<std::string>{"Zjištována životní úroveň: 5", "Zjištována životní úroveň: 6"}));
  // The neighbours of the three hits and both ends of the range. A miss must not even log the
  // parcel.
  for (int32_t Roll : {0, 49, 51, 149, 151, 249, 251, 299}) RunParcelEvent(Roll);
  EXPECT_TRUE(Host.Boxes.empty());
  EXPECT_TRUE(NewLogTexts().empty());
}

}  // namespace
