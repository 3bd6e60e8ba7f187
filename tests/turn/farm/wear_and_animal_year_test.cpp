// Building wear every quarter, young animals into food, and the animal year in spring.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/map_file.h"
#include "state/land/terrain.h"
#include "support/rigged_draws.h"
#include "turn/frame/phases.h"
#include "turn_fixture.h"

namespace {

// A seed whose first Random(Range) is Value.
uint32_t SeedDrawingFirst(int32_t Range, int32_t Value) { return SeedForDraws({{0, Range, Value}}); }

using WearTest = TurnTest;

// Builds a record in which only kind, stability and tile vary. Tests that need another plot or
// free places change the record after appending it.
TBuilding Record(uint8_t Kind, uint8_t Stability, uint8_t Tile) { return {Kind, Stability, 0, 0, 0, Tile, 1, 0, 0}; }

// One building and one draw: its stability before, the wear it suffers and whether it falls.
struct TWearCase {
  uint8_t Stability;
  int32_t Wear;  // 1..3
  bool Collapses;
};

TEST_F(WearTest, ABuildingLosesItsDrawOrCollapsesWhenItHasLessLeft) {
  // The limit lies between wear equal to the stability and wear above it: 2 - 2 leaves a building
  // standing at 0, while 2 - 3 would be negative and the building falls. At 0 even the smallest
  // wear is too much.
  const TWearCase Cases[] = {{2, 1, false}, {2, 2, false}, {2, 3, true}, {0, 1, true}, {0, 3, true}, {100, 3, false}};
  for (const TWearCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "stability " << int(Case.Stability) << ", wear " << Case.Wear);
    State.Buildings.Create();
    State.Buildings.Append(Record(bkWarehouse, Case.Stability, 100));
    // Wear is Random(3) + 1, so the draw has to be one less than the wear wanted.
    RandSeed = SeedDrawingFirst(3, Case.Wear - 1);
    WearBuildings();
    if (Case.Collapses) {
      EXPECT_EQ(State.Buildings.Count(), 0);
    } else {
      // An assertion rather than an expectation, because the next line reads record 0 and must not
      // run on an empty list.
      ASSERT_EQ(State.Buildings.Count(), 1);
      EXPECT_EQ(State.Buildings[0].Stability, Case.Stability - Case.Wear);
    }
  }
}

// The cottage draws first and is skipped; the house and the last barn lose their own draws once;
// the two worn-out neighbours between them both fall.
TEST_F(WearTest, NeighboursCollapseInOneQuarterAndEveryOtherRecordIsWornOnce) {
  // The order is part of the test: the two at stability 0 stand side by side, so removing the
  // first moves the second into its place, where a loop that simply stepped on would miss it.
  State.Buildings.Create();
  for (const TBuilding& Building : {Record(bkCottage, 7, 30), Record(bkHouse, 50, 18), Record(bkWarehouse, 0, 100),
                                    Record(bkTemple, 0, 102), Record(bkGooseHouse, 50, 104)})
    State.Buildings.Append(Building);
  State.Buildings[4].FreePlaces = 40;
  // The draws are rehearsed here with the same seed the phase will get, in the order it makes
  // them, which gives the expected wear without fixing each value.
  const uint32_t Seed = 77;
  RandSeed = Seed;
  // The value is thrown away, but the draw has to be made, or the house would be given the
  // cottage's number.
  Random(3);  // the cottage's
  const int32_t HouseWear = Random(3) + 1;
  // Each loss reseeds from the clock and draws its rubble before the next building's wear.
  Randomize();
  // Randomize replaces the seed, so nothing drawn before it matters any more. That is why
  // rehearsing one loss is enough for two, as long as the clock gives the same value each time.
  Random(4);
  const int32_t LastWear = Random(3) + 1;
  // Puts the generator back to where the rehearsal began; otherwise the phase would go on from its
  // end.
  RandSeed = Seed;

  WearBuildings();

  ASSERT_EQ(State.Buildings.Count(), 3);
  EXPECT_EQ(State.Buildings[0].Kind, bkCottage);
  // The cottage's draw is made but never subtracted.
  EXPECT_EQ(State.Buildings[0].Stability, 7);
  EXPECT_EQ(State.Buildings[1].Stability, 50 - HouseWear);
  EXPECT_EQ(State.Buildings[2].Kind, bkGooseHouse);
  // A record handled twice after the removals would have lost more than this one draw.
  EXPECT_EQ(State.Buildings[2].Stability, 50 - LastWear);
  const std::vector<std::string> Boxes = NewBoxTexts();
  // Counted instead of compared as a list, so other boxes do not matter but a second report of the
  // same loss would fail.
  EXPECT_EQ(std::count(Boxes.begin(), Boxes.end(), "Jelikož ses o něj nestaral, spadl ti malý sklad."), 1);
  EXPECT_EQ(std::count(Boxes.begin(), Boxes.end(), "Jelikož ses o něj nestaral, spadl ti malý chrám."), 1);
}

// A building worn out on another plot: that plot is shown, its map gets the rubble, the plot on
// the screen before is saved as it was, and the wear goes on with the next record.
TEST_F(WearTest, ABuildingLostOnAnotherPlotShowsThatPlotAndTheWearGoesOn) {
  // Each plot gets a ground of its own, rock for 2 and grass for 1, so a single tile later tells
  // which map is loaded. Plot 1 is filled last because it has to be the one in memory when the
  // wear starts.
  State.TerrainMap.Fill(tcRock);
  SaveMapFile(WorkingMapFileName(2), false);
  State.TerrainMap.Fill(tcGrass);
  SaveMapFile(WorkingMapFileName(1), false);
  State.TerrainMap[1] = tcWater;  // plot 1 as the screen holds it, not yet saved
  State.PlotCount = 2;
  State.Buildings.Create();
  for (const TBuilding& Building : {Record(bkHouse, 50, 18), Record(bkWarehouse, 0, 100), Record(bkGooseHouse, 50, 104)})
    State.Buildings.Append(Building);
  // Only the building in the middle stands on the other plot, so there is a record to wear both
  // before and after the change of plot.
  State.Buildings[1].Plot = 2;
  State.Buildings[2].FreePlaces = 40;
  const uint32_t Seed = 77;
  RandSeed = Seed;
  const int32_t HouseWear = Random(3) + 1;
  // With stability 0 the warehouse falls whatever this draw gives, so the value is not kept.
  Random(3);  // the lost warehouse's
  Randomize();
  Random(4);  // its rubble
  const int32_t LastWear = Random(3) + 1;
  RandSeed = Seed;

  WearBuildings();

  // The phase does not return to plot 1 afterwards; the plot with the loss stays on the screen.
  EXPECT_EQ(State.CurrentPlot, 2);
  EXPECT_TRUE(IsBurnt(State.TerrainMap[100]));
  EXPECT_EQ(State.TerrainMap[1], tcRock);
  // Tile 1 of the map is byte 0 of the file. Water here means that the unsaved change was written
  // before plot 2 was loaded over it; grass would mean it was lost.
  EXPECT_EQ(ReadMapBytes(WorkingMapFileName(1))[0], tcWater);
  ASSERT_EQ(State.Buildings.Count(), 2);
  EXPECT_EQ(State.Buildings[0].Stability, 50 - HouseWear);
  EXPECT_EQ(State.Buildings[1].Kind, bkGooseHouse);
  EXPECT_EQ(State.Buildings[1].Stability, 50 - LastWear);
  EXPECT_EQ(NewBoxTexts().front(), "Jelikož ses o něj nestaral, spadl ti malý sklad.");
}

using YoungAnimalsTest = TurnTest;

// In autumn each chick gives 2 food, so 7 of them raise 100 to 114. In winter a young rabbit gives
// 4 and a gosling 5: 100 + 12 + 10 = 122. Summer changes nothing and writes no log line.
TEST_F(YoungAnimalsTest, AutumnTakesTheChicksAndWinterTheYoungRabbitsAndGeese) {
  struct TCase {
    uint8_t Season;
    int32_t FoodAfter;
    std::vector<int32_t> HensRabbitsGeeseAfter;
    std::vector<std::string> Log;
  };
  for (const TCase& Case : {TCase{ssAutumn, 100 + 2 * 7, {0, 3, 2}, {"Umřeli kuřata"}},
                            TCase{ssWinter, 100 + 4 * 3 + 5 * 2, {7, 0, 0}, {"Umřeli králíčci a housata"}},
                            TCase{ssSummer, 100, {7, 3, 2}, {}}}) {
    SCOPED_TRACE(int(Case.Season));
    State.Season = Case.Season;
    // Food and young are set again for each season, since the case before may have used them up.
    State.Food = 100;
    State.HenYoung = 7;
    State.RabbitYoung = 3;
    State.GooseYoung = 2;
    TurnYoungAnimalsIntoFood();
    EXPECT_EQ(State.Food, Case.FoodAfter);
    EXPECT_EQ((std::vector<int32_t>{State.HenYoung, State.RabbitYoung, State.GooseYoung}), Case.HensRabbitsGeeseAfter);
    EXPECT_EQ(NewLogTexts(), Case.Log);
  }
  State.Season = ssAutumn;
  TurnYoungAnimalsIntoFood();
  EXPECT_EQ(NewLogTexts(), std::vector<std::string>{"Umřeli kuřata"});  // also with none
}

// Starts each test in spring with no hens, no rabbits and no food, so the bookings and the food
// come from the animals the test itself puts in.
class AnimalYearTest : public TurnTest {
 protected:
  // Some tests also call this inside their loops to get a clean state for each case, so it must be
  // able to run repeatedly within one test.
  void SetUp() override {
    TurnTest::SetUp();
    State.Season = ssSpring;
    for (auto* Herd : {&State.HenFemales.Items, &State.HenMales.Items}) Herd->fill(0);
    State.RabbitFemales.Fill(0);
    State.RabbitMales.Fill(0);
    State.Food = 0;
    // Called only to skip the lines logged so far; later reads then begin with what the test
    // causes.
    NewLogTexts();
  }
  // The money bookings of the accounts, in order.
  std::vector<std::string> Accounts() { return Bookings(NewLogTexts()); }
};

// The log line of a booking under kind 3. The minus sign belongs to the text, so Amount is passed
// as a positive number.
std::string Cost(int64_t Amount) { return "Odečteno -" + std::to_string(Amount) + " Kč, druh číslo 3"; }
std::string Earning(int64_t Amount) { return "Přičteno " + std::to_string(Amount) + " Kč, druh číslo 3"; }

// Herd is a function because the animals can be put in only after SetUp has renewed the state.
// Bookings must match in number and order, not only in their sum.
struct TAccountCase {
  const char* Name;
  uint8_t Member;
  int32_t PriceIndex;
  std::function<void()> Herd;
  std::vector<std::string> Bookings;
};

TEST_F(AnimalYearTest, EachAgeGroupIsBookedAtItsFactorAndThePriceIndex) {
  // A non-member pays 1.2 times a member's cost (1080 against 900 for ten hens) and earns 0.8
  // times as much (8800 against 11000 for a milking cow). The index is applied to one animal and
  // rounded before multiplying: 90 * 1.05 = 94.5 becomes 94, and two birds cost 188, not 189. A
  // million cows bring 11000000000, which needs 64 bits.
  const TAccountCase Cases[] = {
      {"a non-member's hens", 0, 100, [] { State.HenFemales[0] = 10; }, {Cost(1080)}},
      {"a member's hens", 1, 100, [] { State.HenFemales[0] = 10; }, {Cost(900)}},
      {"a member's hens at index 105 (94.5 to even)", 1, 105, [] { State.HenMales[0] = 2; }, {Cost(188)}},
      {"a non-member's milking cow", 0, 100, [] { State.CowFemales[5] = 1; }, {Earning(8800)}},
      {"an earning beyond 32 bits", 1, 100, [] { State.CowFemales[5] = 1000000; }, {Earning(11000000000)}},
      {"cows in table order", 1, 100,
       [] {
         // The animals are put in out of order on purpose; the bookings have to follow the table
         // and not the order of these lines.
         State.CowFemales[2] = 1;
         State.CowMales[9] = 1;
         State.CowFemales[3] = 2;
         State.CowMales[0] = 1;
         State.CowFemales[1] = 1;
         // Two expected calves at 4000 each make the last booking of 8000.
         State.CowYoungExpected = 2;
       },
       {Cost(20000), Earning(22000), Cost(5000), Cost(7500), Cost(8000)}},
      {"goats, pigs and the young they expect", 1, 100,
       [] {
         State.GoatYoungExpected = 3;
         State.GoatMales[4] = 1;
         State.GoatFemales[2] = 2;
         State.PigYoungExpected = 4;
         State.PigFemales[5] = 1;
       },
       {Cost(4500), Cost(2500), Earning(10000), Cost(8000), Cost(3000)}},
      {"geese, cocks and laying hens", 1, 100,
       [] {
         State.GooseFemales[7] = 2;
         State.HenMales[3] = 1;
         State.HenFemales[2] = 3;
         State.HenFemales[3] = 4;
         State.RabbitMales[0] = 1;
         State.RabbitFemales[4] = 2;
       },
       {Cost(300), Earning(900), Earning(1000), Cost(200), Cost(600)}},
  };
  for (const TAccountCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Without a new state the herds of the previous case would be booked again, a year older.
    SetUp();
    State.EfsMember = Case.Member;
    State.PriceIndex = Case.PriceIndex;
    // Has to follow SetUp, which would empty the herds again.
    Case.Herd();
    SettleAnimalYear();
    EXPECT_EQ(Accounts(), Case.Bookings);
  }
}

TEST_F(AnimalYearTest, TheOldestBecomeFoodFreeTheirPlacesAndLeaveTheValue) {
  // Index 10 is the last age group of cattle. Animals found there are slaughtered instead of
  // moving on, while the cow at index 4 simply becomes 5.
  State.CowFemales[10] = 3;
  State.CowMales[10] = 2;
  State.CowFemales[4] = 1;
  State.Buildings.Append(TBuilding{bkCowBarn, 100, 0, 0, 0, 100, 1, 0, 0});
  State.CompanyValue = 100000;
  SettleAnimalYear();
  EXPECT_EQ(State.Food, 302);
  // The barn starts without a free place and gets one back for each animal gone: 3 + 2 = 5.
  EXPECT_EQ(State.Buildings.Last().FreePlaces, 5);
  // Cows and bulls leave at different values, 4000 and 5000, so the company loses 12000 + 10000
  // and ends at 78000.
  EXPECT_EQ(State.CompanyValue, 100000 - 3 * 4000 - 2 * 5000);
  EXPECT_EQ(State.CowFemales[5], 1);
  EXPECT_EQ(State.CowFemales[10], 0);
  EXPECT_EQ(State.CowMales[10], 0);
  const std::vector<std::string> Log = NewLogTexts();
  EXPECT_EQ(Log.front(), "VÝDĚLKY A PRODĚLKY - ZAČÁTEK");
  EXPECT_EQ(Log.back(), "VÝDĚLKY A PRODĚLKY - KONEC");
}

TEST_F(AnimalYearTest, TheHerdsAgeByAYear) {
  // Each group moves up one index and the first becomes empty: {10, 5, 3, 1} turns into {0, 10, 5,
  // 3}. The single hen of the last group is gone.
  State.HenFemales.Items = {10, 5, 3, 1};
  State.RabbitMales.Items = {1, 0, 2, 0, 4};
  State.PigFemales[0] = 6;
  SettleAnimalYear();
  EXPECT_EQ(State.HenFemales.Items, (std::array<int32_t, 4>{0, 10, 5, 3}));
  EXPECT_EQ(State.RabbitMales.Items, (std::array<int32_t, 5>{0, 1, 0, 2, 0}));
  EXPECT_EQ(State.PigFemales[1], 6);
  EXPECT_EQ(State.PigFemales[0], 0);
}

// More oldest animals than one 16-bit count holds: every place comes back.
TEST_F(AnimalYearTest, PlacesBeyondASixteenBitCountAreAllFreed) {
  // 70000 is above 65535. A count cut to 16 bits would free only 70000 - 65536 = 4464 places.
  State.HenFemales[3] = 70000;
  State.Buildings.Create();
  for (int House = 0; House < 150; ++House) State.Buildings.Append(TBuilding{bkLargeHenHouse, 100, 0, 0, 0, 100, 1, 0, 0});
  SettleAnimalYear();
  // The freed places may be spread over the houses in any way; only their sum is checked.
  int64_t Free = 0;
  for (int32_t Index = 0; Index < State.Buildings.Count(); ++Index)
    if (State.Buildings[Index].Kind == bkLargeHenHouse) Free += State.Buildings[Index].FreePlaces;
  EXPECT_EQ(Free, 70000);
}

TEST_F(AnimalYearTest, AnExpectedCalfIsChargedOneSpringAndEatenTheNext) {
  State.EfsMember = 1;
  State.CowYoungExpected = 1;
  SettleAnimalYear();
  // The calf is paid for while it is still only expected, and the same settlement turns it into a
  // young animal.
  EXPECT_EQ(Accounts(), std::vector<std::string>{Cost(4000)});
  EXPECT_EQ(State.CowYoung, 1);
  EXPECT_EQ(State.CowYoungExpected, 0);
  EXPECT_EQ(State.Food, 0);
  // The season is still spring, so a second call stands for the settlement a year later: no new
  // charge, and the calf becomes 110 food.
  SettleAnimalYear();
  EXPECT_EQ(Accounts(), std::vector<std::string>{});
  EXPECT_EQ(State.Food, 110);
  EXPECT_EQ(State.CowYoung, 0);
}

// Both phases check the season themselves. Each has something to work on here, a calf and a
// balance, so a missing check would show.
TEST_F(AnimalYearTest, NothingIsSettledOutsideSpring) {
  State.Season = ssWinter;
  State.CowYoung = 1;
  State.YearBalance = 5;
  SettleAnimalYear();
  CloseYearAccounts();
  EXPECT_TRUE(NewLogTexts().empty());
  EXPECT_EQ(State.CowYoung, 1);
  EXPECT_EQ(State.YearBalance, 5);
}

TEST_F(AnimalYearTest, TheYearClosesAndInflationIsLowerWhileTheStateExists) {
  struct TCase {
    uint8_t StateExists;
    // The draw is added to the index: with the state it rises by 0 to 4, without it by 6 to 10.
    int32_t Draw;  // Random(5)
    int32_t PriceIndexAfter;
  };
  for (const TCase& Case : {TCase{1, 0, 100}, TCase{1, 4, 104}, TCase{0, 0, 106}, TCase{0, 4, 110}}) {
    SCOPED_TRACE(testing::Message() << "state " << int(Case.StateExists) << ", draw " << Case.Draw);
    // Brings the index back to 100; otherwise the rises of the earlier cases would add up.
    SetUp();
    State.PartyExists[ptGovernment] = Case.StateExists;
    State.YearBalance = -700;
    // The kinds add up to the balance: 28 - 728 = -700.
    State.YearByKind.Items = {1, 2, 3, 4, 5, 6, 7, -728};
    RandSeed = SeedDrawingFirst(5, Case.Draw);
    CloseYearAccounts();
    // The closing year must be copied before it is cleared, or last year would show zeros.
    EXPECT_EQ(State.LastYearBalance, -700);
    EXPECT_EQ(State.LastYearByKind.Items, (std::array<int64_t, 8>{1, 2, 3, 4, 5, 6, 7, -728}));
    EXPECT_EQ(State.YearBalance, 0);
    EXPECT_EQ(State.YearByKind.Items, (std::array<int64_t, 8>{}));
    EXPECT_EQ(State.PriceIndex, Case.PriceIndexAfter);
  }
}

}  // namespace
