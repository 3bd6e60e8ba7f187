/*
 * Calls the squirrel and tourist events directly with chosen rolls and checks the boxes, the log,
 * the money and what is left of the food or the dog. The state carries over from row to row, so
 * each row sets the values its event depends on and compares money as a difference from just
 * before the call. NewBoxTexts and NewLogTexts return what came since their last call, which keeps
 * the rows apart.
 */
#include <string>
#include <vector>

#include "platform/host.h"
#include "state/game_state.h"
#include "turn/random/random_events.h"
#include "turn_fixture.h"

namespace {

using SquirrelTest = TurnTest;

constexpr const char* DogWouldHaveHelped = "Myslím si, že pes by ji určitě zneškodnil.";

// Three bands of food, tested at their edges: above 100 she eats 100 and costs 5000, from 51 to
// 100 she eats 50 and costs 10000, at 50 she eats nothing and costs 20000. With 51 the store is
// left at 1.
TEST_F(SquirrelTest, TheDamageFollowsTheFoodInTheStoreAndTheDogSparesItAll) {
  struct TCase {
    int32_t Food;
    uint8_t Dog;
    std::vector<std::string> Boxes;
    int32_t FoodAfter;
    int64_t Money;
  } const Cases[] = {
      {101, 0, {"Do skladu se ti vloupala Veverka! Snědla 100 jídla a udělala škody za 5000Kč.", DogWouldHaveHelped},
       1, -5000},
      {100, 0, {"Do skladu se ti vloupala Veverka! Snědla 50 jídla a udělala škody za 10000Kč.", DogWouldHaveHelped},
       50, -10000},
      {51, 0, {"Do skladu se ti vloupala Veverka! Snědla 50 jídla a udělala škody za 10000Kč.", DogWouldHaveHelped},
       1, -10000},
      {50, 0,
       {"Do skladu se ti vloupala Veverka! Protože tam skoro nic nenašla, udělala tam alespoň škody za 20000Kč.",
        DogWouldHaveHelped},
       50, -20000},
      {100, 2, {"Do skladu se chtěla vloupat Veverka, ale pes ji naštěstí pohotově zneškodnil."}, 100, 0},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "food " << Case.Food << ", dog " << int(Case.Dog));
    State.Food = Case.Food;
    State.DogAge = Case.Dog;
    const int64_t Money = State.Money;
    RunSquirrelEvent(17);
    EXPECT_EQ(NewBoxTexts(), Case.Boxes);
    EXPECT_EQ(Host.Boxes.back().Caption, "Veverka");
    EXPECT_EQ(State.Food, Case.FoodAfter);
    EXPECT_EQ(State.Money - Money, Case.Money);
    EXPECT_EQ(NewLogTexts().front(), "Veverka se vloupala do skladu");
  }
  // The dog of the last row is still there, so a hit would at least show the dog's box; no box at
  // all means that 16 misses.
  RunSquirrelEvent(16);
  EXPECT_TRUE(NewBoxTexts().empty());
}

using TouristTest = TurnTest;

TEST_F(TouristTest, TheTouristShootsOrBuysTheDog) {
  struct TCase {
    int32_t Roll;
    int Answer;  // 0: no question
    std::vector<std::string> Boxes, Log;
    int64_t Money;
    uint8_t DogAfter;
  } const Cases[] = {
      {25, 0,
       {"Nějaký německý turista si jen tak pro zábavu zastřelil tvého psa. Jako odškodné ti dal 10 000Kč."},
       {"Pes byl zastřelen německým turistou", "Přičteno 10000 Kč, druh číslo 7"}, 10000, 0},
      {75, IDYES, {"Nějaký německý turista chce koupit tvého psa za 5 000Kč. Prodáš mu ho?"},
       {"Pes byl prodán německému turistovi", "Přičteno 5000 Kč, druh číslo 7"}, 5000, 0},
      {75, IDNO, {"Nějaký německý turista chce koupit tvého psa za 5 000Kč. Prodáš mu ho?"}, {}, 0, 3},
      {50, 0, {}, {}, 0, 3},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "r " << Case.Roll << ", answer " << Case.Answer);
    // The rows that shoot or sell the dog leave DogAge at 0, and without a dog no tourist comes.
    State.DogAge = 3;
    if (Case.Answer != 0) Host.QueueAnswer(Case.Answer);
    const int64_t Money = State.Money;
    RunTouristEvent(Case.Roll);
    EXPECT_EQ(NewBoxTexts(), Case.Boxes);
    if (!Case.Boxes.empty()) {
      EXPECT_EQ(Host.Boxes.back().Caption, "Pes");
    }
    EXPECT_EQ(NewLogTexts(), Case.Log);
    EXPECT_EQ(State.Money - Money, Case.Money);
    EXPECT_EQ(State.DogAge, Case.DogAfter);
    // An answer still queued would mean that the question was never asked.
    EXPECT_EQ(Host.PendingAnswers(), 0u);
  }
}

TEST_F(TouristTest, WithoutADogNoTouristComes) {
  State.DogAge = 0;
  for (int32_t Roll : {25, 75}) RunTouristEvent(Roll);
  EXPECT_TRUE(NewBoxTexts().empty());
  EXPECT_TRUE(NewLogTexts().empty());
}

}  // namespace
