/*
 * Follows Kostěj from his first visit, paid or refused, to his costlier returns and his
 * banishment. State.KostejVisits drives it all: 0 gives the beggar's question, a higher count
 * gives a return with a fixed demand, and a visit adds one. KostejMayCome says whether he can
 * appear, KostejDrawRange how wide the draw is, and RunKostejEvent takes the roll and acts on a
 * hit. Answers to the question are queued in Host before the event runs.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/host.h"
#include "state/game_state.h"
#include "turn/random/random_events.h"
#include "turn_fixture.h"

namespace {

class KostejTest : public TurnTest {
 protected:
  // Empties the six female stocks the loss cases work with, so that a case meets only the animals
  // it puts there itself.
  static void NoAnimals() {
    State.CowFemales.Fill(0);
    State.GoatFemales.Fill(0);
    State.PigFemales.Fill(0);
    State.GooseFemales.Fill(0);
    State.HenFemales.Fill(0);
    State.RabbitFemales.Fill(0);
  }
};

TEST_F(KostejTest, PaidOnHisFirstVisitHeLeavesAndWillComeBack) {
  EXPECT_TRUE(KostejMayCome());
  EXPECT_EQ(KostejDrawRange(), 100);
  const int64_t Before = State.Money;
  // The answer has to be queued before the event, which asks its question while it runs.
  Host.QueueAnswer(IDYES);
  RunKostejEvent(50);
  EXPECT_EQ(NewBoxTexts(), (std::vector<std::string>{
                               "Jednou odpoledne k vám přišel nějaký žebrák. Vypadal jako Rus. Chce po tobě 1000Kč, "
                               "jinak že poznáš jeho hněv. Dáš mu ty peníze?",
                               "Žebrák ti děkuje za těch 1000Kč, jinak by prý musel udělat něco strašného. "
                               "Představil se jako Nesmrtelný kostěj a řekl, že se ještě ukáže."}));
  EXPECT_EQ(Host.Boxes.back().Caption, "Žebrák");
  EXPECT_EQ(State.Money - Before, -1000);
  EXPECT_EQ(State.KostejVisits, 1);
  EXPECT_EQ(NewLogTexts().front(), "Přišel Nesmrtelný Kostěj");
}

// Prepare and Check are plain function pointers. The lambdas in the table convert to them because
// they capture nothing and reach the global State directly.
struct TLossCase {
  const char* Stock;
  void (*Prepare)();
  std::string Box;
  int64_t Money;
  void (*Check)();
};

// A single cow, goat or sow is enough, but geese, hens and rabbits go by tens, and all ten must
// stand in one class. With 9 geese in class 7 and 10 in class 2 he passes over the older class and
// empties class 2. With 9 in every class there is no ten to take, so he breaks equipment for 15000
// instead.
TEST_F(KostejTest, RefusedHeTakesTheFirstAnimalTheStockAllowsFromItsOldestClass) {
  const TLossCase Cases[] = {
      {"cows in classes 3 and 7",
       [] {
         State.CowFemales[3] = 2;
         State.CowFemales[7] = 1;
         State.GoatFemales[7] = 12;
       },
       "Nesmrtelný kostěj si trochu zařádil. Zabil ti a odnesl si jednu krávu.", 0,
       [] {
         EXPECT_EQ(State.CowFemales[7], 0);
         EXPECT_EQ(State.CowFemales[3], 2);
         EXPECT_EQ(State.GoatFemales[7], 12);
       }},
      {"no cows, 12 goats in class 7", [] { State.GoatFemales[7] = 12; },
       "Nesmrtelný kostěj si trochu zařádil. Zabil ti a odnesl si jednu kozu.", 0,
       [] { EXPECT_EQ(State.GoatFemales[7], 11); }},
      {"a sow in class 0", [] { State.PigFemales[0] = 1; },
       "Nesmrtelný kostěj si trochu zařádil. Zabil ti a odnesl si jednu bachyni.", 0,
       [] { EXPECT_EQ(State.PigFemales[0], 0); }},
      {"geese: 9 in class 7, 10 in class 2",
       [] {
         State.GooseFemales[7] = 9;
         State.GooseFemales[2] = 10;
       },
       "Nesmrtelný kostěj si trochu zařádil. Zabil ti a odnesl si deset hus.", 0,
       [] { EXPECT_EQ(State.GooseFemales[2], 0); }},
      {"hens: 10 in class 0", [] { State.HenFemales[0] = 10; },
       "Nesmrtelný kostěj si trochu zařádil. Zabil ti a odnesl si deset slepic.", 0,
       [] {
         EXPECT_EQ(State.HenFemales[0], 0);
         EXPECT_EQ(State.Buildings[1].FreePlaces, 40);  // the hen house got the places back
       }},
      {"rabbits: 11 in class 4", [] { State.RabbitFemales[4] = 11; },
       "Nesmrtelný kostěj si trochu zařádil. Zabil ti a odnesl si deset samic králíka.", 0,
       [] { EXPECT_EQ(State.RabbitFemales[4], 1); }},
      {"9 geese in every class and nothing else", [] { State.GooseFemales.Fill(9); },
       "Nesmrtelný kostěj neshledal u tebe nic, co by bylo k jídlu, tak alespoň rozbil nějaké zařízení za 15000Kč.",
       -15000, [] { EXPECT_EQ(State.GooseFemales[7], 9); }},
  };
  for (const TLossCase& Case : Cases) {
    SCOPED_TRACE(Case.Stock);
    NoAnimals();
    State.Buildings[1].FreePlaces = 30;
    // Each run leaves the count at 1, so without the reset the next case would be a return visit
    // with no question and no animal taken.
    State.KostejVisits = 0;
    Case.Prepare();
    const int64_t Before = State.Money, Company = State.CompanyValue;
    Host.QueueAnswer(IDNO);
    RunKostejEvent(50);
    const std::vector<std::string> Boxes = NewBoxTexts();
    // Stops the test here if a box is missing, because the fixed indexes below would read past the
    // end.
    ASSERT_EQ(Boxes.size(), 4u);
    EXPECT_EQ(Boxes[1], "Tak ty nedáš Nesmrtelnému kostějovi 1000Kč, tak to bychom se na to podívali...");
    EXPECT_EQ(Boxes[2], Case.Box);
    EXPECT_EQ(Boxes[3], "Nesmrtelný kostěj odešel, ale určitě se ještě vrátí.");
    EXPECT_EQ(Host.Boxes.back().Caption, "Kostěj");
    EXPECT_EQ(State.Money - Before, Case.Money);
    // The broken equipment is paid in money alone; the company's value stays out of it.
    EXPECT_EQ(State.CompanyValue, Company);
    EXPECT_EQ(State.KostejVisits, 1);
    Case.Check();
  }
}

// After the first visit the range is 50 divided by the visits, rounded down, and the hit is half
// of that: 3 visits give 16 and 8. From 26 visits on the hit is 0, and at 60 even the range is 0,
// yet he may still come and roll 0 still hits.
TEST_F(KostejTest, HisReturnsComeOftenerAndCostTenThousandPerVisit) {
  struct TCase {
    uint8_t Visits;
    int32_t Range, Hit;
  } const Cases[] = {{1, 50, 25}, {2, 25, 12}, {3, 16, 8}, {26, 1, 0}, {50, 1, 0}, {60, 0, 0}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "visit " << int(Case.Visits));
    State.KostejVisits = Case.Visits;
    EXPECT_TRUE(KostejMayCome());
    EXPECT_EQ(KostejDrawRange(), Case.Range);
    // A roll one above the hit must do nothing. With a range of 1 or 0 there is no such roll to
    // draw, so the check is left out.
    if (Case.Range > 1) {
      RunKostejEvent(Case.Hit + 1);
      EXPECT_TRUE(NewBoxTexts().empty());
    }
    const int64_t Before = State.Money;
    RunKostejEvent(Case.Hit);
    const std::vector<std::string> Boxes = NewBoxTexts();
    ASSERT_EQ(Boxes.size(), 3u);
    EXPECT_EQ(Boxes[0], "Znovu k tobě přišel Nesmrtelný kostěj. Nyní požaduje " +
                            std::to_string(Case.Visits * 10000) + "Kč.");
    EXPECT_EQ(Boxes[2], "Teď se tady bude objevovat kostěj stále častěji a častěji. Možná bys mohl o pomoc požádat "
                        "Rusy. Zvyš jejich oblibu na 8.");
    EXPECT_EQ(State.Money - Before, -int64_t{Case.Visits} * 10000);
    EXPECT_EQ(State.KostejVisits, Case.Visits + 1);
    const std::vector<std::string> Log = NewLogTexts();
    EXPECT_NE(std::find(Log.begin(), Log.end(), "Znovu k tobě přišel kostěj"), Log.end());
  }
  // The count is back at 0, where he could come before, so the refusal can only be due to the
  // banishment.
  State.KostejVisits = 0;
  State.KostejBanished = 1;
  EXPECT_FALSE(KostejMayCome());
}

}  // namespace
