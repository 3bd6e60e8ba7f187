/*
 * Runs the seven small events that give or take money and food, each called by its number with a
 * fixed roll. A table row holds the setting and food before the call and the box, money, food and
 * log expected after it. The rows pair hits with near misses and shown texts with hidden ones, so
 * a window that shifts or an effect tied to its text makes a row fail.
 */
#include <string>
#include <vector>

#include "state/config.h"
#include "state/game_state.h"
#include "turn/random/random_events.h"
#include "turn_fixture.h"

namespace {

using FoundOrLostTest = TurnTest;

// Money is a change, while Food and FoodAfter are absolute stocks. Caption counts only when Boxes
// is not empty, so rows without a box leave it blank.
struct TFoundCase {
  int Event;
  int32_t Roll;
  uint8_t ShowMinor;
  int32_t Food;
  std::vector<std::string> Boxes;  // with Caption
  const char* Caption;
  int64_t Money;
  int32_t FoodAfter;
  std::vector<std::string> Log;
};

// Events 6 and 7 also have hits that stay silent with minor texts on: roll 35 shows the rats' box,
// roll 42 takes the same 50 food with just a log line. A loss stops at zero, but the log names the
// full amount: 30 food less 50 leaves 0 and logs 50. A negative stock is simply added to, -5 + 10
// = 5.
TEST_F(FoundOrLostTest, TheWindowPicksTheTextAndTheEffectAppliesWithTheTextHiddenToo) {
  const TFoundCase Cases[] = {
      {1, 0, 1, 500, {"Při kopání si našel hroudu zlata. Dostaneš za ní 1000Kč. Bohužel jich tam už více nebylo."},
       "+1000Kč", 1000, 500, {"Přičteno 1000 Kč, druh číslo 7"}},
      {1, 9, 0, 500, {}, "", 1000, 500, {"Přičteno 1000 Kč, druh číslo 7"}},
      {1, 10, 1, 500, {}, "", 0, 500, {}},
      {2, 19, 1, 500,
       {"Slyšel jsi jak někdo řve: \"Vyhrál jsem, Hurá !!\" tak jsi vyšel na náves a uviděl jsi člověka který "
        "rozdává peníze. Tobě dal 5000 Kč."},
       "+5000Kč", 5000, 500, {"Přičteno 5000 Kč, druh číslo 7"}},
      // The inheritance is no minor event.
      {3, 250, 0, 500, {"Nějaký strýc z třetího kolena ti odkázal 100 000Kč. Zajímavé, ani jsi ho neznal."},
       "Dědictví", 100000, 500, {"Přičteno 100000 Kč, druh číslo 7"}},
      {3, 249, 1, 500, {}, "", 0, 500, {}},
      {4, 26, 0, 500, {}, "", 0, 510, {"Přibylo 10 jídla"}},
      {4, 20, 1, -5, {"\"Kdo jinému jámu kopá, sám do ní padá.\" Sousedův pes vykopal na tvé pozemku jámu a potom "
                      "do ní spadl. Zabil jsi ho a tak teď máš +10 jídla."},
       "+10 jídla", 0, 5, {"Přibylo 10 jídla"}},
      {5, 34, 1, 0, {"Na zahradě ti vyrostla tak velká houba, že z ní bylo 50 jídla. Nejspíš byla jedlá."},
       "+50 jídla", 0, 50, {"Přibylo 50 jídla"}},
      {6, 35, 1, 30, {"Krysy ti ze skladu sežraly 50 jídla. Potom byly vyhubeny."}, "-50 jídla", 0, 0,
       {"Ubylo 50 jídla"}},
      {6, 42, 1, 500, {}, "", 0, 450, {"Ubylo 50 jídla"}},
      {6, 36, 0, 50, {}, "", 0, 0, {"Ubylo 50 jídla"}},
      {7, 43, 1, 100,
       {"Přijela nečekaná vládní návštěva a starosta tě \"požádal\" o \"dobrovolný\" příspěvek 100 jídla."},
       "-100 jídla", 0, 0, {"Ubylo 100 jídla"}},
      {7, 50, 1, 99, {}, "", 0, 0, {"Ubylo 100 jídla"}},
      {7, 51, 1, 500, {}, "", 0, 500, {}},
  };
  for (const TFoundCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "event " << Case.Event << ", r " << Case.Roll << ", minor " << int(Case.ShowMinor));
    Config.ShowMinorEvents = Case.ShowMinor;
    State.Food = Case.Food;
    // Money is not reset between rows, so each row is measured from its own starting balance.
    const int64_t MoneyBefore = State.Money;
    RunFoundOrLostEvent(Case.Event, Case.Roll);
    EXPECT_EQ(NewBoxTexts(), Case.Boxes);
    if (!Case.Boxes.empty()) {
      EXPECT_EQ(Host.Boxes.back().Caption, Case.Caption);
      EXPECT_EQ(Host.Boxes.back().Flags, MB_ICONINFORMATION);
    }
    EXPECT_EQ(State.Money - MoneyBefore, Case.Money);
    EXPECT_EQ(State.Food, Case.FoodAfter);
    EXPECT_EQ(NewLogTexts(), Case.Log);
  }
}

}  // namespace
