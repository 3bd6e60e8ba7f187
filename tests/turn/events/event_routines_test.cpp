/*
 * Tests the small routines that event rows share: booking money behind a message box, changing
 * prices by a percent, taking or adding animals and naming their kinds. Each test writes the
 * global State, calls a routine, then reads State, TurnEvents and the recorded boxes and log
 * lines. The cases of a table run in one fixture, so what one case leaves behind reaches the next
 * unless the loop sets it again.
 */
#include <limits>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "support/next_draws.h"
#include "turn/events/event_routines.h"
#include "turn/frame/event_context.h"
#include "turn/new_game_state.h"
#include "turn_fixture.h"

namespace {

using EventRoutinesTest = TurnTest;

TEST_F(EventRoutinesTest, AMoneyEventShowsTheAmountWithoutSignAndThenBooksIt) {
  struct TCase {
    int64_t Amount;
    std::string Box, Booking;
  } const Cases[] = {
      {-5000, "Dav rozzuřených lidí ti udělal škody za 5000Kč.", "Odečteno -5000 Kč, druh číslo 7"},
      {25000, "Anonymní dárce ti poslal 25000Kč.", "Přičteno 25000 Kč, druh číslo 7"},
  };
  for (const TCase& Case : Cases) {
    // Read again for each case, as the booking of the first one stays: the second starts 5000
    // lower.
    const int64_t Before = State.Money;
    // The box comes before the booking: the money is still unchanged while it is shown.
    int64_t MoneyDuringBox = 0;
    Host.OnBox = [&](const TMessageBoxRecord&) { MoneyDuringBox = State.Money; };
    ShowMoneyEvent(Case.Amount < 0 ? 0 : 9, "Obec", Case.Amount);
    ASSERT_FALSE(Host.Boxes.empty());
    EXPECT_EQ(Host.Boxes.back().Caption, "Obec");
    EXPECT_EQ(Host.Boxes.back().Flags, MB_ICONINFORMATION);
    EXPECT_EQ(NewBoxTexts(), std::vector<std::string>{Case.Box});
    EXPECT_EQ(Bookings(NewLogTexts()), std::vector<std::string>{Case.Booking});
    EXPECT_EQ(MoneyDuringBox, Before);
    EXPECT_EQ(State.Money, Before + Case.Amount);
    // The amount kept for the text has lost its sign: -5000 is held as 5000, while the booking
    // still takes the money away.
    EXPECT_EQ(TurnEvents.EventAmount, Case.Amount < 0 ? -Case.Amount : Case.Amount);
  }
}

struct TPriceCase {
  int16_t Percent;
  int32_t Price, Expected;
};

TEST_F(EventRoutinesTest, PriceEventsTruncateTowardZeroAndKeepPricesWhoseChangeIsNothing) {
  // The change is cut first and added after: -15% of 150 is -22.5, cut to -22, which gives 128.
  // For 6 it is -0.9, cut to 0, so the price stays; for 7 it is -1.05, cut to -1, which gives 6.
  const TPriceCase Cases[] = {
      {-15, 4000, 3400}, {-15, 150, 128}, {-15, 40, 34}, {-15, 6, 6}, {-15, 7, 6},
      {25, 75, 93},      {25, 200, 250},  {25, 3, 3},    {-2, 49, 49}, {-100, 500, 0},
      // A product past 32 bits is taken whole; a price past the range stops at its bound.
      {25, 2000000000, std::numeric_limits<int32_t>::max()},
      {20, 1500000000, 1800000000},
  };
  for (const TPriceCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << Case.Percent << "% of " << Case.Price);
    State.AnimalMalePrice.Fill(Case.Price);
    State.AnimalFemalePrice.Fill(Case.Price);
    State.AnimalYoungPrice.Fill(Case.Price);
    // A buy event moves the male and female prices of every kind and leaves the young ones alone.
    ShowBuyPriceEvent(Case.Percent, 76, "EFS");
    for (int Kind = 0; Kind < AnimalKindCount; ++Kind) {
      EXPECT_EQ(State.AnimalMalePrice[Kind], Case.Expected);
      EXPECT_EQ(State.AnimalFemalePrice[Kind], Case.Expected);
      EXPECT_EQ(State.AnimalYoungPrice[Kind], Case.Price);
    }
    // Undoes the buy event; the young prices still hold the case's price, as the loop above has
    // checked.
    State.AnimalMalePrice.Fill(Case.Price);
    State.AnimalFemalePrice.Fill(Case.Price);
    ShowSellPriceEvent(Case.Percent, 82, "EFS");
    for (int Kind = 0; Kind < AnimalKindCount; ++Kind) {
      EXPECT_EQ(State.AnimalYoungPrice[Kind], Case.Expected);
      EXPECT_EQ(State.AnimalFemalePrice[Kind], Case.Price);
    }
  }
}

TEST_F(EventRoutinesTest, APriceEventShowsThePercentWithoutSignBeforeTheChange) {
  State.AnimalFemalePrice[akCow] = 4000;
  int32_t PriceDuringBox = 0;
  Host.OnBox = [&](const TMessageBoxRecord&) { PriceDuringBox = State.AnimalFemalePrice[akCow]; };
  ShowBuyPriceEvent(-15, 76, "EFS");
  // EventKind carries the percent here, -15 stored as 15, because the text takes its number from
  // there.
  EXPECT_EQ(TurnEvents.EventKind, 15);
  EXPECT_EQ(NewBoxTexts(), std::vector<std::string>{"Promluvil sis s předsedou EFS, s kterým ses zkamarádil, a on ti "
                                                    "slíbil, že ti EFS bude prodávat zvířata o 15% levněji."});
  EXPECT_EQ(Host.Boxes.back().Caption, "EFS");
  EXPECT_EQ(PriceDuringBox, 4000);
  EXPECT_EQ(State.AnimalFemalePrice[akCow], 3400);
}

TEST_F(EventRoutinesTest, RemovesAPercentOfTheWholeHerdFromItsFemalesOnly) {
  struct TCase {
    int32_t Females, Males, FemalesLeft;
  } const Cases[] = {
      {8, 2, 6},        // 1.5 rounds to 2
      {25, 5, 21},      // 4.5 rounds to 4
      {290, 10, 245},   // 45
      {0, 20, 0},       // males are counted but never taken
      {2, 38, 0},       // 6 asked, only the 2 females go
      {0, 0, 0},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << Case.Females << " females, " << Case.Males << " males");
    State.HenFemales.Fill(0);
    State.HenMales.Fill(0);
    // Females and males lie in different slots, so the percent comes out right only if the herd is
    // summed over slots and sexes.
    State.HenFemales[1] = Case.Females;
    State.HenMales[2] = Case.Males;
    // 15% of 8 + 2 is 1.5, so 2 females go and 6 stay. The tie at 4.5 goes down to 4, the even
    // number, and a count above the females present is capped at them.
    RemoveAnimalsPercent(akHen, 15);
    EXPECT_EQ(State.HenFemales[1], Case.FemalesLeft);
    EXPECT_EQ(State.HenMales[2], Case.Males);
  }
}

TEST_F(EventRoutinesTest, NamesEachAnimalKindInTheGenitivePlural) {
  const char* const Names[] = {"krav", "koz", "bachyní", "hus", "slepic", "králíků"};
  for (uint8_t Kind = 0; Kind < AnimalKindCount; ++Kind) {
    std::string Name;
    GetAnimalGenitivePlural(Kind, Name);
    EXPECT_EQ(Name, Names[Kind]);
  }
  std::string Name = "beze změny";
  // Kind 6 is one past the last kind; the name passed in must come back as it was.
  GetAnimalGenitivePlural(6, Name);
  EXPECT_EQ(Name, "beze změny");
}

TEST_F(EventRoutinesTest, RandomAnimalsDrawTheirKindEvenWhenNothingChanges) {
  struct TCase {
    bool Add;
    uint8_t Kind;
    uint16_t Count, Expected;
    const char* Name;
  } const Cases[] = {
      {true, akHen, 5, 5, "slepic"},     // the hen house has 30 free places
      {true, akHen, 40, 30, "slepic"},   // no more than the free places
      {true, akCow, 5, 0, "krav"},       // no cow barn
      {false, akRabbit, 4, 4, "králíků"},
      {false, akRabbit, 40, 18, "králíků"},  // no more than there are
      {false, akGoat, 5, 0, "koz"},          // no goats
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << (Case.Add ? "add " : "remove ") << Case.Count << " of kind " << int(Case.Kind));
    // A new game for each case: hens added by one would take places the next counts on.
    SetUpNewGameState();
    // The first draw picks the kind. The second, with another range, is not meant for the routine
    // and must still be waiting for the check at the end.
    SetNextDraws({{AnimalKindCount, Case.Kind}, {1000, 777}});
    const uint16_t Changed = Case.Add ? AddRandomAnimals(Case.Count) : RemoveRandomAnimals(Case.Count);
    EXPECT_EQ(Changed, Case.Expected);
    EXPECT_EQ(TurnEvents.EventKind, Case.Kind);
    EXPECT_EQ(TurnEvents.EventName, Case.Name);
    EXPECT_EQ(Random(1000), 777);  // exactly one draw was made
  }
}

}  // namespace
