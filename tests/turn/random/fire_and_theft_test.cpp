/*
 * Checks the grass fire, the scale of the thief's sums and the thief's visit by passing a chosen
 * roll straight to each event, so chance does not decide whether it hits. The tests set the global
 * State and Config, run the event, and compare the changed state with the boxes kept in Host and
 * the lines in the log. NewBoxTexts and NewLogTexts hand out what came since their last call, so a
 * call whose result is dropped clears older entries before the next check. The thief's amounts
 * build on GetTheftBase, whose steps have a table of their own.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/rtl.h"
#include "state/config.h"
#include "state/game_state.h"
#include "turn/random/random_events.h"
#include "turn/random/theft_base.h"
#include "turn_fixture.h"

namespace {

using GrassFireTest = TurnTest;

long CountOf(const std::vector<std::string>& Lines, const std::string& Line) {
  return std::count(Lines.begin(), Lines.end(), Line);
}

TEST_F(GrassFireTest, TheFireBurnsEitherWayAndItsBoxAndLogLineAreAMinorTextTogether) {
  // The setting may change only what is reported. Both passes demand a burnt tile, so hiding the
  // texts must not skip the fire itself.
  for (uint8_t ShowMinor : {1, 0}) {
    SCOPED_TRACE(testing::Message() << "minor texts " << int(ShowMinor));
    Config.ShowMinorEvents = ShowMinor;
    State.TerrainMap.Fill(2);  // grass all over
    NewLogTexts();
    RunGrassFireEvent(39);
    int Burnt = 0;
    for (int Tile = 1; Tile <= 192; ++Tile) {
      // A tile that still holds 2 did not burn. The loop runs over all 192 tiles, so the count
      // also catches a fire that spreads or hits more than one.
      if (State.TerrainMap[Tile] == 2) continue;
      ++Burnt;
      EXPECT_GE(State.TerrainMap[Tile], 12);
      EXPECT_LE(State.TerrainMap[Tile], 15);
      // The fire must pick grass with no building on it, since the terrain under a building can be
      // grass too.
      for (const TBuilding& Building : State.Buildings) EXPECT_NE(Building.Tile, Tile);
    }
    EXPECT_EQ(Burnt, 1);
    if (ShowMinor != 0) {
      EXPECT_EQ(NewBoxTexts(), std::vector<std::string>{"Ať se to stalo, jak chtělo, prostě máš místo trávy spáleniště!"});
      EXPECT_EQ(Host.Boxes.back().Caption, "Spálená tráva");
      EXPECT_EQ(NewLogTexts().back(), "Shořela ti tráva");
    } else {
      EXPECT_TRUE(NewBoxTexts().empty());
      EXPECT_EQ(CountOf(NewLogTexts(), "Shořela ti tráva"), 0);
    }
  }
}

TEST_F(GrassFireTest, NoFreeGrassOrAnotherDrawBurnsAndShowsNothing) {
  Config.ShowMinorEvents = 1;
  // Roll 39 is a hit here, but the one grass tile left is taken by the house, so the search for a
  // tile must end with nothing found.
  State.TerrainMap.Fill(16);
  State.TerrainMap[18] = 0;  // grass under the house
  RunGrassFireEvent(39);
  // Now there is free grass everywhere and the roll is the miss. The checks below cover both
  // calls, as the texts were not read in between.
  State.TerrainMap.Fill(0);
  RunGrassFireEvent(38);
  EXPECT_EQ(std::count(State.TerrainMap.begin(), State.TerrainMap.end(), 0), 192);
  EXPECT_TRUE(NewBoxTexts().empty());
  EXPECT_EQ(CountOf(NewLogTexts(), "Shořela ti tráva"), 0);
}

using TheftBaseTest = TurnTest;

TEST_F(TheftBaseTest, TheBaseRisesWithTheLivingStandard) {
  // From 50000 up to 500000000 the worths stand on the top edge of a step, and the edge still
  // belongs to it: 500000000 gives standard 9 and a base of 10000, one more gives standard 10 and
  // 25000.
  struct TCase {
    int64_t Worth;  // at PriceIndex 100
    int Standard;
    int64_t Base;
  } const Cases[] = {{0, 0, 5},          {50000, 1, 25},        {200000, 2, 50},     {500000, 3, 100},
                     {1000000, 4, 250},  {5000000, 5, 500},     {10000000, 6, 1000}, {50000000, 7, 2500},
                     {100000000, 8, 5000}, {500000000, 9, 10000}, {500000001, 10, 25000}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "standard " << Case.Standard);
    // Worth is company value plus money, so with the company at zero the money alone sets the
    // standard.
    State.CompanyValue = 0;
    State.Money = Case.Worth;
    NewLogTexts();
    EXPECT_EQ(GetTheftBase(), Case.Base);
    EXPECT_EQ(NewLogTexts(), std::vector<std::string>{"Zjištována životní úroveň: " + IntToStr(Case.Standard)});
  }
}

class ThiefTest : public TurnTest {};

// One visit: Dog is the dog's age before it, where 0 means there is no dog, and Money is the
// change in money, not the balance.
struct TThiefCase {
  int32_t Roll;
  bool Masterpiece;
  uint8_t Dog;
  std::vector<std::string> Boxes;  // after the visit's own box
  int64_t Money;
  uint8_t DogAfter;
};

constexpr const char* Unfazed =
    "Bohužel se neviděsil tvého kubistického skvostu, i když se ho před tím vyděsil každý.";
constexpr const char* Scared = "Bohudík se tak hrozně vyděsil tvého kubistického skvostu, že umřel.";
constexpr const char* Torn = "Bohudík zasáhl tvůj pes a zloděj byl rozsápán.";
constexpr const char* Fight = "Bohudík zasáhl tvůj pes a začal krutý boj.";

// Rolls 220 to 222, 223 to 225 and 226 form the bands. In the first the masterpiece kills the
// thief and comes before the dog: at 222 with both, the reward is the full 100000, not the dog's
// 50000. In the later bands it only adds a text, and the dog decides. The sums are multiples of
// base times PriceIndex, 100 * 100 = 10000, so a loss of 40000 is four of them.
TEST_F(ThiefTest, TheThreeBandsWithTheMasterpieceAndTheDog) {
  // Living standard 3 at PriceIndex 100: a base of 100.
  const TThiefCase Cases[] = {
      {220, true, 0, {Scared, "Bohužel u sebe nic neměl."}, 0, 0},
      {221, true, 0,
       {Scared, "Měl u sebe ještě nějaké věci z předchozích krádeží v ceně 50 000Kč, a tak sis je nepozorovaně vzal."},
       50000, 0},
      {222, true, 4,
       {Scared, "Policie ti oznámila, že je to celostátně hledaný lupič a jako odměnu ti dala 100 000Kč."}, 100000, 4},
      {220, false, 4, {Torn, "Bohužel u sebe nic neměl."}, 0, 4},
      {221, false, 4,
       {Torn, "Měl u sebe ještě nějaké věci z předchozích krádeží, i když po boji se psem v trochu horším stavu, v ceně "
              "20 000Kč, a tak sis je nepozorovaně vzal."},
       20000, 4},
      {222, false, 4,
       {Torn, "Policie ti oznámila, že je to celostátně hledaný lupič, ale jako odměnu ti dala \"pouze\" 50 000Kč, "
              "protože byl v značně zdevastovaném stavu."},
       50000, 4},
      {221, false, 0, {"Zloděj ukradl věci v hodnotě 20000Kč. Měl by sis pořídit hlídacího psa."}, -20000, 0},
      {223, false, 4,
       {Fight, "Pes nakonec vyhrál a zloděje zabil. Zloděj měl u sebe 30 000Kč z předchozích loupeží a tak sis je "
               "vzal."},
       30000, 4},
      {224, true, 4,
       {Unfazed, Fight,
        "Tak tohle byla krutá remíza. Pes i zloděj zemřeli. Zloděj měl u sebe z předešlých loupeží 20 000Kč, a tak sis "
        "je nepozorovaně vzal."},
       20000, 0},
      {225, false, 4,
       {Fight, "Ať se pes snažil, jak chtěl, zloděje nezabil. Právě naopak. Tvůj pes nežije a zloděj si něco odnesl.",
        "Zloděj ukradl věci v hodnotě 10000Kč."},
       -10000, 0},
      {223, true, 0, {Unfazed, "Zloděj ukradl věci v hodnotě 40000Kč. Měl by sis pořídit hlídacího psa."}, -40000, 0},
      {226, false, 4,
       {"Tvůj pes ho bohužel nepřistihl, protože tvrdě spal a tak si mohl zloděj v klidu krást.",
        "Zloděj ukradl věci v hodnotě 40000Kč. Měl by sis pořídit nového hlídacího psa."},
       -40000, 4},
      {226, true, 0, {Unfazed, "Zloděj ukradl věci v hodnotě 40000Kč. Měl by sis pořídit nového hlídacího psa."},
       -40000, 0},
  };
  for (const TThiefCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "r " << Case.Roll << ", masterpiece " << Case.Masterpiece << ", dog "
                                    << int(Case.Dog));
    State.HasMasterpiece = Case.Masterpiece;
    State.DogAge = Case.Dog;
    // Money goes back to the same figure for each case. Otherwise the gains and losses would add
    // up and could move the living standard, and with it the base of 100 that the table counts on.
    State.Money = 100000;
    RunThiefEvent(Case.Roll);
    std::vector<std::string> Expected = {"Tvůj dům navštívil zloděj!"};
    Expected.insert(Expected.end(), Case.Boxes.begin(), Case.Boxes.end());
    EXPECT_EQ(NewBoxTexts(), Expected);
    EXPECT_EQ(Host.Boxes.back().Caption, "Zloděj");
    EXPECT_EQ(State.Money - 100000, Case.Money);
    // Rolls 224 and 225 kill the dog, which shows as an age of 0. In the other cases the age must
    // stay as it was.
    EXPECT_EQ(State.DogAge, Case.DogAfter);
    const std::vector<std::string> Log = NewLogTexts();
    EXPECT_NE(std::find(Log.begin(), Log.end(), "Tvůj dům navštívil zloděj"), Log.end());
  }
}

TEST_F(ThiefTest, OutsideTheBandsNoThiefComes) {
  // 219 and 227 are the nearest misses on either side of the bands.
  for (int32_t Roll : {0, 219, 227, 499}) RunThiefEvent(Roll);
  EXPECT_TRUE(NewBoxTexts().empty());
  EXPECT_TRUE(NewLogTexts().empty());
}

TEST_F(ThiefTest, TheStolenAmountIsA64BitProduct) {
  State.PriceIndex = 30000;
  State.Money = 200000000000;  // living standard 10: a base of 25000
  // Roll 226 takes four times base times PriceIndex: 25000 * 30000 * 4 = 3000000000, above the
  // signed 32-bit limit of 2147483647. A product worked out in 32 bits would wrap before it
  // reached the 64-bit money.
  RunThiefEvent(226);
  EXPECT_EQ(NewBoxTexts().back(), "Zloděj ukradl věci v hodnotě 3000000000Kč. Měl by sis pořídit nového hlídacího psa.");
  EXPECT_EQ(State.Money, 200000000000 - 3000000000);
}

}  // namespace
