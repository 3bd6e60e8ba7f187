// Food or money for the family and the staff every quarter, the food that rots, and the dog.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "state/config.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/frame/phases.h"
#include "turn_fixture.h"

namespace {

// Builds the log line of a booking from a positive amount and adds the minus itself; kind 5 is the
// family, kind 6 below the staff.
std::string Family(int64_t Amount) { return "Odečteno -" + std::to_string(Amount) + " Kč, druh číslo 5"; }
std::string Staff(int64_t Amount) { return "Odečteno -" + std::to_string(Amount) + " Kč, druh číslo 6"; }

const std::string WifeBox = "Nejsou peníze ani jídlo pro manželku, její obliba se snižuje o 3.";
const std::string ChildrenBox = "Nemáš jídlo ani peníze pro děti. Jejich obliba se snižuje o 2.";

class HouseholdTest : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    // No staff by default, so a case feeds only the people it adds itself.
    State.EmployeeCount.Fill(0);
    State.PartnerPopularity = 5;
    State.ChildPopularity.Fill(5);
    // Called only for its effect: what the set-up logged must not count as a booking of the first
    // case.
    NewLogTexts();
  }
};

// Appends at the current count, so the order of calls is the order of slots, and a free slot must
// remain.
void AddChild(uint8_t Age, bool Married) {
  State.ChildAge[State.ChildCount] = Age;
  State.ChildMarried[State.ChildCount] = Married;
  ++State.ChildCount;
}

struct THouseholdCase {
  const char* Name;
  int32_t Food;
  int64_t Money;
  // A function, not a value, because the family has to be added after SetUp has reset the state;
  // null leaves the player alone.
  std::function<void()> Family;
  int32_t FoodAfter;
  std::vector<std::string> Bookings, Boxes;
  uint8_t PartnerPopularityAfter = 5;
  std::array<uint8_t, 3> ChildPopularityAfter = {5, 5, 5};
};

// Eating is all or nothing: the player takes 50 food or pays 5000 and leaves the store untouched.
// For the wife a balance equal to her upkeep is not enough: 10000 - 5000 leaves 5000, so only 2000
// is booked and she drops from 5 to 2. Three workers need 45 food; with 44 left they buy all of
// it, 45 * 90 = 4050. Two million workers make 2700000000, more than a signed 32-bit number holds.
const THouseholdCase HouseholdCases[] = {
    {"the player eats exactly 50", 50, 100000, nullptr, 0, {}, {}},
    {"with 49 the player pays and the food stays", 49, 100000, nullptr, 49, {Family(5000)}, {}},
    {"a wife with no food and a balance just equal to her upkeep", 0, 10000,
     [] { State.PartnerStatus = psWife; }, 0, {Family(5000), Family(2000)}, {WifeBox}, 2},
    {"her popularity wraps below 0", 0, 0,
     [] {
       // From 1 the loss of 3 gives -2, which the byte keeps as 254.
       State.PartnerStatus = psWife;
       State.PartnerPopularity = 1;
     },
     0, {Family(5000), Family(2000)}, {WifeBox}, 254},
    {"a wife eats from the store", 100, 0, [] { State.PartnerStatus = psWife; }, 0, {}, {}},
    {"a fiancée is not fed here", 100, 0, [] { State.PartnerStatus = psFiancee; }, 50, {}, {}},
    {"a child of 3 with money but only 19 food", 69, 100000, [] { AddChild(3, false); }, 19,
     {Family(1000), Family(2000)}, {}},
    {"a child of 11 eats 40", 90, 100000, [] { AddChild(11, false); }, 0, {Family(3000)}, {}},
    {"one child unpaid: every unmarried child loses 2, the box once, the married one costs nothing", 1000, 5000,
     [] {
       // The married child sits in slot 0 and keeps its 5, while both unmarried ones fall to 3.
       AddChild(16, true);
       AddChild(0, false);
       AddChild(16, false);
     },
     950, {Family(2000)}, {ChildrenBox}, 5, {5, 3, 3}},
    {"three workers with 44 food buy it at 80 + 10", 94, 100000, [] { State.EmployeeCount[ekWorker] = 3; },
     44, {Staff(4050)}, {}},
    {"food bought for a staff beyond 32 bits", 50, 100000, [] { State.EmployeeCount[ekWorker] = 2000000; }, 0,
     {Staff(2700000000)}, {}},
    {"the staff eat in kind order", 80, 100000,
     [] {
       // The player leaves 30 food and the worker eats 15. The next kind needs 20, finds only 15
       // and buys for 20 * 90 = 1800, so 15 stay. The other way round, 10 would stay.
       State.EmployeeCount[ekWorker] = 1;
       State.EmployeeCount[ekPowerStaff] = 1;
     },
     15, {Staff(1800)}, {}},
};

// The wife's and the children's boxes show although minor events are switched off (the default).
TEST_F(HouseholdTest, EveryoneIsFedFromTheStoreOrWithMoney) {
  for (const THouseholdCase& Case : HouseholdCases) {
    SCOPED_TRACE(Case.Name);
    // The framework runs SetUp once per test, so each case repeats it to start from a fresh state.
    SetUp();
    State.Food = Case.Food;
    State.Money = Case.Money;
    if (Case.Family) Case.Family();
    // Drops any boxes shown so far, so that only those of the feeding are compared.
    NewBoxTexts();
    FeedHousehold();
    EXPECT_EQ(State.Food, Case.FoodAfter);
    EXPECT_EQ(Screen.Panels[6], std::to_string(Case.FoodAfter));
    EXPECT_EQ(Bookings(NewLogTexts()), Case.Bookings);
    EXPECT_EQ(NewBoxTexts(), Case.Boxes);
    EXPECT_EQ(State.PartnerPopularity, Case.PartnerPopularityAfter);
    for (int Child = 0; Child < 3; ++Child) EXPECT_EQ(State.ChildPopularity[Child], Case.ChildPopularityAfter[Child]);
  }
}

TEST_F(HouseholdTest, FoodBeyondTheWarehousesRotsByTheWholeHundred) {
  struct TCase {
    int32_t Above;
    uint8_t ShowMinorEvents;
    int32_t Hundreds;
  };
  // 250 above the limit counts as two whole hundreds, 99 as none. The middle case shows that food
  // rots even when its box is switched off.
  for (const TCase& Case : {TCase{250, 1, 2}, TCase{250, 0, 2}, TCase{99, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << Case.Above << " above, minor events " << int(Case.ShowMinorEvents));
    SetUp();
    Config.ShowMinorEvents = Case.ShowMinorEvents;
    State.Food = 1000 + 50 + Case.Above;  // the house's warehouse holds 1000; the player eats 50
    NewBoxTexts();
    FeedHousehold();
    // The player's 50 is already taken off here, so the difference is what rotted.
    const int32_t Lost = 1000 + Case.Above - State.Food;
    EXPECT_GE(Lost, 5 * Case.Hundreds);
    EXPECT_LE(Lost, 15 * Case.Hundreds);
    // One draw of 5 to 15 is multiplied by the hundreds, so two hundreds lose an even number from
    // 10 to 30. The divisor of 1 avoids a division by zero when nothing rots.
    EXPECT_EQ(Lost % (Case.Hundreds > 0 ? Case.Hundreds : 1), 0);
    // The log line is written even for a loss of 0, unlike the box.
    EXPECT_EQ(NewLogTexts().back(), "Ztraceno " + std::to_string(Lost) + " jídla ze skladů");
    const std::vector<std::string> Boxes = NewBoxTexts();
    if (Case.ShowMinorEvents && Lost > 0) {
      EXPECT_EQ(Boxes, std::vector<std::string>{"Jelikož se již tvé zásoby jídla nevejdou do skladu, museli se "
                                                "roztřídit po různých domech. Takže nakonec shnilo nebo zmizelo " +
                                                std::to_string(Lost) + " jídla."});
    } else {
      EXPECT_TRUE(Boxes.empty());
    }
    EXPECT_EQ(Screen.Panels[6], std::to_string(State.Food));
  }
}

struct TDogCase {
  const char* Name;
  int32_t Food;
  uint8_t Season, Age;
  int Answer;  // 0: no question
  uint8_t AgeAfter;
  int32_t FoodAfter;
  std::vector<std::string> Bookings;
};

TEST_F(HouseholdTest, TheDogEatsAgesInSpringAndDiesAtTen) {
  // The dog needs more than 10 food, not just 10: with 11 it eats and leaves 1, with exactly 10 it
  // costs 1200, which is 1000 at index 120. A dog of 9 turns 10 in spring and dies after eating,
  // so 90 food remain; its successor starts at age 1 for another 1200.
  const TDogCase Cases[] = {
      {"exactly 10 food: the dog costs money", 10, ssSummer, 3, 0, 3, 10, {Family(1200)}},
      {"11 food: the dog eats", 11, ssSummer, 3, 0, 3, 1, {}},
      {"a year older in spring", 100, ssSpring, 4, 0, 5, 90, {}},
      {"dies at 10, a new one bought", 100, ssSpring, 9, IDYES, 1, 90, {Family(1200)}},
      {"dies at 10, none bought", 100, ssSpring, 9, IDNO, 0, 90, {}},
      {"no dog", 100, ssSpring, 0, 0, 0, 100, {}},
  };
  for (const TDogCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    SetUp();
    State.PriceIndex = 120;
    State.Food = Case.Food;
    State.Season = Case.Season;
    State.DogAge = Case.Age;
    if (Case.Answer) Host.QueueAnswer(Case.Answer);
    const size_t BoxesBefore = Host.Boxes.size();
    KeepDog();
    EXPECT_EQ(State.DogAge, Case.AgeAfter);
    EXPECT_EQ(State.Food, Case.FoodAfter);
    const std::vector<std::string> Log = NewLogTexts();
    EXPECT_EQ(Bookings(Log), Case.Bookings);
    // Any dog leaves a trace in the log, whether it eats or costs money; without one nothing is
    // written.
    EXPECT_EQ(Log.empty(), Case.Age == 0);
    // Has to stop the test on failure, since the checks below read the last box.
    ASSERT_EQ(Host.Boxes.size() - BoxesBefore, Case.Answer ? 1u : 0u);
    if (Case.Answer) {
      EXPECT_EQ(Host.Boxes.back().Text, "Umřel ti pes. Chceš si koupit nového?");
      EXPECT_EQ(Host.Boxes.back().Caption, "Pes");
      EXPECT_EQ(Host.Boxes.back().Flags, 36);
      // The death is logged just before the purchase: second to last when a new dog was booked,
      // last when none was.
      EXPECT_EQ(Log[Log.size() - 1 - Bookings(Log).size()], "Umřel ti pes");
    }
  }
}

}  // namespace
