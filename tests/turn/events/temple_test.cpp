/*
 * Checks the events that temples bring the player, where n is the number of temples instead of a
 * popularity. RunRow runs one row for a given n and r and returns the boxes, bookings and
 * captions, while the tests read the other results from the global State. The tests are split by
 * what the rows touch: money and animals, a share of the account, the family, and the popularity
 * of the parties. The first starts each case from a new game; the others set the State fields they
 * work on.
 */
#include <array>
#include <string>
#include <vector>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/events/temple.h"
#include "support/new_game_state.h"
#include "reaction_table_fixture.h"

namespace {

using TempleEventsTest = ReactionTableTest;


struct TTempleCase {
  uint8_t Religion;
  int64_t N;
  int32_t R;
  std::vector<TDraw> Draws;
  std::vector<std::string> Boxes, Bookings;
};

TEST_F(TempleEventsTest, TemplesPayAndNoTempleDreamsOnlyForAReligionWithTemples) {
  // With no temple, a religion that has none gets neither the dream nor the tourists. With temples
  // the amounts grow with n: 7 pilgrims pay 500 Kč each at n = 1 and 18 pay 5000 Kč each at n =
  // 10. Luck brings n x 50000 Kč, 450000 for 9 and 500000 for 10, and is called great at 10 but
  // small at 9.
  const TTempleCase Cases[] = {
      {rlNone, 0, 0, {}, {}, {}},
      {rlAtheist, 0, 3, {}, {}, {}},
      {rlCatholic, 0, 2, {}, {"Zdál se ti sen: Když postavíš chrám, budeš mít malé nebo velké Štěstí. Nezkusíš to?"}, {}},
      {rlPagan, 0, 4, {}, {"Přišla za tebou skupinka turistů, kteří si mysleli, že máš chrám. Když zjistili, že ho nemáš, znechuceně odešli."}, {}},
      {rlCatholic, 0, 5, {}, {}, {}},
      // A temple works for a player of any religion.
      {rlAtheist, 1, 0, {}, {"Na oltáři tvého chrámu se objevilo 20000 Kč."}, {Booked(20000)}},
      {rlCatholic, 1, 1, {{5, 2}}, {"7 poutníků ti zaplatilo za vstup do chrámu 3500 Kč."}, {Booked(3500)}},
      {rlCatholic, 10, 1, {{5, 4}}, {"18 poutníků ti zaplatilo za vstup do chrámu 90000 Kč."}, {Booked(90000)}},
      // The count's Random(10) comes before the kind's draw; the starting hen house has 30 places.
      {rlCatholic, 1, 2, {{10, 3}, {6, akHen}}, {"Ve tvém chrámu se objevilo 8 slepic. Pomodlil ses za další."}, {}},
      {rlCatholic, 10, 2, {{10, 9}, {6, akRabbit}}, {"Ve tvém chrámu se objevilo 30 králíků. Pomodlil ses za další."}, {}},
      {rlCatholic, 1, 2, {{10, 3}, {6, akCow}}, {}, {}},
      {rlCatholic, 9, 3, {}, {"Měl jsi malé Štěstí. Máš o 450000 Kč více."}, {Booked(450000)}},
      {rlCatholic, 10, 3, {}, {"Měl jsi velké Štěstí. Máš o 500000 Kč více."}, {Booked(500000)}},
      // 100000 Kč and n = 5: 2 % said, 2.5 % booked.
      {rlCatholic, 5, 6, {}, {"Byl jsi poctěn boží přízní: Počet peněz na tvém účtu vzrostl o 2%."}, {Booked(2500)}},
      {rlCatholic, 3, 6, {}, {}, {}},
      {rlCatholic, 1, 8, {}, {}, {}},
  };
  for (const TTempleCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "religion " << int(Case.Religion) << ", n " << Case.N << ", r " << Case.R);
    // Earlier cases change money and herds, and the percentage row computes from the 100000 Kč of
    // a new game, so the state is rebuilt before the religion is set.
    SetUpNewGameState();
    State.Religion = Case.Religion;
    const TRowOutcome Outcome = RunRow(TemplePhase, Case.N, Case.R, Case.Draws);
    EXPECT_EQ(Outcome.Boxes, Case.Boxes);
    EXPECT_EQ(Outcome.Bookings, Case.Bookings);
    for (const std::string& Caption : Outcome.Captions) EXPECT_EQ(Caption, "Chrám");
    EXPECT_EQ(Outcome.MoneyAtFirstBox, 100000);  // every booking comes after its box
  }
}

// The share is n / 200 of the account. The exact half 52.5 goes to the even 52, where rounding
// half up would give 53.
TEST_F(TempleEventsTest, GodsFavourRoundsHalfToEvenAndNeedsMoney) {
  State.Money = 1500;  // 1500 x 7 / 200 = 52.5
  EXPECT_EQ(RunRow(TemplePhase, 7, 6).Bookings, std::vector<std::string>{Booked(52)});
  // The first run has booked 52 Kč, so the account is emptied explicitly; with nothing to take a
  // share of, the row shows no box.
  State.Money = 0;
  EXPECT_TRUE(RunRow(TemplePhase, 7, 6).Boxes.empty());
}

struct TFamilyCase {
  int64_t N;
  int32_t R;
  uint8_t PartnerStatus, Wife;
  std::vector<uint8_t> Children;
  std::vector<std::string> Boxes;
  uint8_t WifeAfter;
  std::vector<uint8_t> ChildrenAfter;
};

// The wife's gain is cut before it is written into the box, so 9 + 5 says 1, and a wife at 10 gets
// no box from r 4. With r 5 the children can still gain, so the box comes with 0 for her. The
// children's figure is not cut for each child: with +4 announced, 9 stops at 10, 254 counts as -2
// and becomes 2, and 3 becomes 7.
TEST_F(TempleEventsTest, RitualsRaiseTheWifeAndChildrenWithinBounds) {
  const char* const Wife = "S manželkou ses zúčastnil obřadu v chrámu. Obliba u ní se ti zvýšila o ";
  const char* const Family = "S manželkou a všemi dětmi ses zúčastnil obřadu v chrámu. Obliba u manželky se zvýšila o ";
  const TFamilyCase Cases[] = {
      {30, 4, psWife, 9, {}, {Wife + std::string("1.")}, 10, {}},  // 5 is cut to 1
      {2, 4, psWife, 3, {}, {Wife + std::string("2.")}, 5, {}},
      {1, 4, psWife, 3, {}, {}, 3, {}},
      {30, 4, psWife, 10, {}, {}, 10, {}},
      {30, 4, psFiancee, 3, {}, {}, 3, {}},
      // A byte that ran below 0 (254 is -2) is below 10 and gains from there.
      {30, 4, psWife, 254, {}, {Wife + std::string("5.")}, 3, {}},
      {10, 5, psWife, 10, {9, 254, 3}, {Family + std::string("0 a u dětí o 4.")}, 10, {10, 2, 7}},
      {3, 5, psWife, 4, {0}, {Family + std::string("2 a u dětí o 2.")}, 6, {2}},
      {2, 5, psWife, 4, {0}, {}, 4, {0}},
      {10, 5, psWife, 4, {}, {}, 4, {}},
      {10, 5, psFiancee, 4, {5}, {}, 4, {5}},
  };
  for (const TFamilyCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "n " << Case.N << ", r " << Case.R << ", wife " << int(Case.Wife));
    State.PartnerStatus = Case.PartnerStatus;
    State.PartnerPopularity = Case.Wife;
    State.ChildCount = static_cast<uint8_t>(Case.Children.size());
    for (size_t Child = 0; Child < Case.Children.size(); ++Child) State.ChildPopularity[Child] = Case.Children[Child];
    EXPECT_EQ(RunRow(TemplePhase, Case.N, Case.R).Boxes, Case.Boxes);
    EXPECT_EQ(State.PartnerPopularity, Case.WifeAfter);
    for (size_t Child = 0; Child < Case.Children.size(); ++Child)
      EXPECT_EQ(State.ChildPopularity[Child], Case.ChildrenAfter[Child]) << "child " << Child;
  }
}

using TPopularities = std::array<uint8_t, PartyCount>;  // by TParty

struct TCurseCase {
  int64_t N;
  // Fills the flag of every party, yet the village gains even when this is false, since its
  // reaction does not depend on a flag.
  bool OthersExist;
  // 0 means no question is expected, so no answer is handed over.
  int Answer;
  std::vector<std::string> Boxes, Bookings;
  TPopularities After;
};

// The reaction grows in steps: nothing at 9, village +1 at 10 to 14, village +5 and government +2
// at 15 to 29, and a question from 30. Popularities start at 5 and stop at 10, so a yes moves the
// village by 5 although the box says +8. Parties that do not exist are left out of the text and
// keep their 5.
TEST_F(TempleEventsTest, ManyTemplesCurseTheUsaWithThePartiesThatExist) {
  const char* const Ask = "Lidé z celé země a celá církev si přejí ve tvých chrámech provést obrovský obřad prokletí USA. "
                          "Náklady zaplatí. Povolíš ho?";
  const char* const Done = "Obrovký obřad byl proveden. Lidé a spojenci jásají, ale USA se to samozřejmně nelíbí: Obliba u ";
  const char* const Many = "Sousedé se ve tvých četných chrámech sešli a slavnostně v dlouhém obřadu provedli rituální "
                           "prokletí USA. Obliba u ";
  //                 village gov efs church russia usa san ufo
  const TCurseCase Cases[] = {
      {9, true, 0, {}, {}, {5, 5, 5, 5, 5, 5, 5, 5}},
      {10, true, 0, {"Sousedé se ve tvém chrámu sešli a slavnostně prokleli USA. Obliba u obce +1."}, {}, {6, 5, 5, 5, 5, 5, 5, 5}},
      {14, false, 0, {"Sousedé se ve tvém chrámu sešli a slavnostně prokleli USA. Obliba u obce +1."}, {}, {6, 5, 5, 5, 5, 5, 5, 5}},
      {15, true, 0, {Many + std::string("obce +5, vlády +2.")}, {}, {10, 7, 5, 5, 5, 5, 5, 5}},
      {29, false, 0, {Many + std::string("obce +5.")}, {}, {10, 5, 5, 5, 5, 5, 5, 5}},
      {30, true, IDYES,
       {Ask, Done + std::string("obce +8, vlády +4, církve +6, SANu +2, Ruska +2, USA -3. A navíc dostaneš 137000 Kč.")},
       {Booked(137000)}, {10, 9, 5, 10, 7, 2, 7, 5}},
      {30, false, IDYES, {Ask, Done + std::string("obce +8. A navíc dostaneš 137000 Kč.")}, {Booked(137000)},
       {10, 5, 5, 5, 5, 5, 5, 5}},
      {45, true, IDNO,
       {Ask, "Lidé reptají, ale USA v jsou potěšeni: Obliba u obce -4, vlády -1, církve -1, SANu -1, Ruska -1, USA +3."},
       {}, {1, 4, 5, 4, 4, 8, 4, 5}},
      {30, false, IDNO, {Ask, "Lidé reptají, ale USA v jsou potěšeni: Obliba u obce -4."}, {}, {1, 5, 5, 5, 5, 5, 5, 5}},
  };
  for (const TCurseCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "n " << Case.N << ", parties " << Case.OthersExist << ", answer " << Case.Answer);
    // The payment is 1000 times this index, hence the 137000 Kč in the boxes and bookings.
    State.PriceIndex = 137;
    State.PartyPopularity.Fill(5);
    State.PartyExists.Fill(Case.OthersExist);
    const TRowOutcome Outcome = RunRow(TemplePhase, Case.N, 7, {}, Case.Answer ? std::vector<int>{Case.Answer} : std::vector<int>{});
    EXPECT_EQ(Outcome.Boxes, Case.Boxes);
    EXPECT_EQ(Outcome.Bookings, Case.Bookings);
    EXPECT_EQ(State.PartyPopularity.Items, Case.After);
  }
}

}  // namespace
