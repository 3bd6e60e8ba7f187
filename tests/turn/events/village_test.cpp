/*
 * Runs rows of the village phase by level and roll, with draws and answers scripted, and compares
 * boxes, bookings, herd, family, food and the roll left behind. One table covers levels 0 to 11;
 * its loop rebuilds the family and resets the values it checks, because a row may kill, burn or
 * pay. Smaller tests then take away what a row works on, such as the dog or the free grass, or add
 * a vet station that changes the outcome. Several rows overwrite the roll with a later draw, so
 * the roll is itself part of the expected result.
 */
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/animals/herd.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/events/party_phases.h"
#include "turn/frame/event_context.h"
#include "family_fixture.h"
#include "reaction_table_fixture.h"

namespace {

using VillageEventsTest = ReactionTableTest;

// Expected at levels 1, 2 and 3, each with its own window of rolls: 5 to 15 are tried at level 1,
// 10 at level 2 and 5 at level 3.
const char* const Threat = "Přišel ti výhružný dopis. Leckdo ti hrozí, že jestli to takhle půjde dál, tak tě zabije...";
// Asked before the row decides anything else: IDNO ends with a second box and no draw, IDYES goes
// on to a draw from 2.
const char* const Trap = "Zahlédl si, jak se něco děje na návsi. Půjdeš se tam podívat?";
const char* const Attack = "Lidé z vesnice právě útočí na tvůj dům. Poručíš zaměstnancům střílet?";
const char* const BrokenWindow = "Kluci z vesnice ti kameny rozbili okno. Zasklení stálo 500 Kč.";

// Filled by position, so a row that changes a late member has to repeat the defaults before it, as
// in 100000, 500, 2, 2, 0, 6.
struct TVillageCase {
  int Level;
  int32_t R;
  // Range and value of each draw, in the order the row asks. Damage at level 0 is 5000 plus 1000
  // per point: {11, 3} costs 8000 and {11, 10} costs 15000. For animals the number is drawn before
  // the kind.
  std::vector<TDraw> Draws;
  std::vector<int> Answers;
  std::vector<std::string> Boxes, Bookings;
  // Money before the row. For the debt help 0 does not yet count as debt and -1 does.
  int64_t Money = 100000;
  // Signed, as the loss at level 0 is not held at 0: 20 - 150 leaves -130.
  int32_t FoodAfter = 500;
  // With no children the row draws nothing and leaves the roll at 0; with one or two it draws from
  // that number.
  uint8_t Children = 2, ChildrenAfter = 2;
  // Read only for the row that kills the dog; the loop expects an age of 3 from the others.
  uint8_t DogAfter = 0;
  uint8_t PartnerPopularityAfter = 6;
  // Rescues promised, before and after. A promise takes 1 to 2 but leaves 255 at 255, where a byte
  // would wrap to 0. Help paid at once leaves the number alone.
  uint8_t RelativesHelp = 0, RelativesHelpAfter = 0;
  int64_t HensAfter = 18;
  // The loss of windows at level 0 draws 4 and leaves 4 in place of roll 5, while the loss of
  // animals keeps its roll. No roll is negative, so -1 can serve as the mark.
  int64_t RollAfter = -1;  // -1: r stays
};

// Rolls at the edges of a level's windows are tried along with some that fall outside them, such
// as 11 at level 0, where no box and no booking may appear.
TEST_F(VillageEventsTest, EachLevelRunsTheRowOfItsWindow) {
  const TVillageCase Cases[] = {
      {0, 1, {{11, 3}}, {}, {"Dav rozzuřených lidí ti udělal škody za 8000Kč."}, {Booked(-8000)}},
      {0, 1, {{11, 10}}, {}, {"Dav rozzuřených lidí ti udělal škody za 15000Kč."}, {Booked(-15000)}},
      {0, 2, {}, {}, {"Dav rozzuřených lidí ti zabil psa."}, {}},
      // The pick comes first: a married child drawn means nothing, and there is no second pick.
      {0, 3, {{1, 0}}, {}, {}, {}, 100000, 500, 1, 1, 0, 6, 0, 0, 18, 0},
      {0, 3, {{2, 1}}, {}, {"Dav rozzuřených lidí ti zabil tvoje dítě, které se jmenuje Petr!"}, {}, 100000, 500, 2, 1,
       0, 6, 0, 0, 18, 1},
      {0, 3, {}, {}, {}, {}, 100000, 500, 0, 0, 0, 6, 0, 0, 18, 0},
      // Food may fall below 0; the loss's draw replaces r.
      {0, 4, {{11, 10}}, {}, {"Dav rozzuřených lidí ti zničil 150 jídla."}, {}, 100000, 20 - 150, 2, 2, 0, 6, 0, 0, 18, 10},
      {0, 5, {{5, 4}}, {}, {"Kluci z vesnice ti kameny rozbili 9 oken. Zasklení každého stálo 500 Kč."}, {Booked(-4500)},
       100000, 500, 2, 2, 0, 6, 0, 0, 18, 4},
      {0, 6, {{11, 0}, {6, akHen}}, {}, {"Nějací šílenci ti zabili 10 slepic."}, {}, 100000, 500, 2, 2, 0, 6, 0, 0, 8},
      {0, 6, {{11, 0}, {6, akCow}}, {}, {}, {}},
      // Twenty asked, the eighteen female rabbits of the new farm taken.
      {0, 6, {{11, 10}, {6, akRabbit}}, {}, {"Nějací šílenci ti zabili 18 králíků."}, {}},
      {0, 7, {}, {IDNO}, {Trap, "Zůstal jsi raději doma."}, {}},
      {0, 7, {{2, 1}}, {IDYES},
       {Trap, "Byla to past. Lidé tam na tebe čekali s vidlemi.", "Tak tak jsi přežil. Léčba stála 15000 Kč."},
       {Booked(-15000)}, 100000, 500, 2, 2, 0, 6, 0, 0, 18, 1},
      {0, 8, {{5, 0}}, {}, {"Soused ti na pozemek hodil pár molotovových koktejlů a zapálil ti 5 polí pozemku."}, {}},
      {0, 8, {{5, 4}}, {}, {"Soused ti na pozemek hodil pár molotovových koktejlů a zapálil ti 9 polí pozemku."}, {}},
      {0, 9, {}, {IDYES}, {Attack, "Útok odražen! Munice a úplatky policii stály 50000 Kč."}, {Booked(-50000)}},
      {0, 9, {{5, 2}}, {IDNO}, {Attack, "Lidé ti způsobili škody za 50000Kč."}, {Booked(-50000)}},
      {0, 9, {{5, 4}}, {IDNO}, {Attack, "Lidé ti způsobili škody za 70000Kč."}, {Booked(-70000)}},
      {0, 10, {}, {}, {"Někdo zbil tvou ženu. Léky stály 10000 Kč. Obliba u ženy -2."}, {Booked(-10000)}, 100000, 500, 2,
       2, 0, 4},
      {0, 11, {}, {}, {}, {}},
      {1, 0, {{8, 7}}, {}, {"Dav rozzuřených lidí ti udělal škody za 10000Kč."}, {Booked(-10000)}},
      {1, 2, {{8, 7}}, {}, {"Dav rozzuřených lidí ti zničil 100 jídla."}, {}, 100000, 400, 2, 2, 0, 6, 0, 0, 18, 7},
      {1, 3, {{3, 2}}, {}, {"Kluci z vesnice ti kameny rozbili 5 oken. Zasklení každého stálo 500 Kč."}, {Booked(-2500)},
       100000, 500, 2, 2, 0, 6, 0, 0, 18, 2},
      {1, 4, {{6, 5}, {6, akHen}}, {}, {"Nějací šílenci ti zabili 10 slepic."}, {}, 100000, 500, 2, 2, 0, 6, 0, 0, 8},
      {1, 6, {{4, 3}}, {}, {"Soused ti na pozemek hodil pár molotovových koktejlů a zapálil ti 5 polí pozemku."}, {}},
      {1, 5, {}, {}, {Threat}, {}},
      {1, 8, {}, {}, {Threat}, {}},
      {1, 15, {}, {}, {Threat}, {}},
      {1, 16, {}, {}, {}, {}},
      {2, 0, {{6, 5}}, {}, {"Dav rozzuřených lidí ti udělal škody za 3000Kč."}, {Booked(-3000)}},
      {2, 2, {{4, 3}}, {}, {"Dav rozzuřených lidí ti zničil 40 jídla."}, {}, 100000, 460, 2, 2, 0, 6, 0, 0, 18, 3},
      {2, 3, {{3, 2}}, {}, {"Kluci z vesnice ti kameny rozbili 3 oken. Zasklení každého stálo 500 Kč."}, {Booked(-1500)},
       100000, 500, 2, 2, 0, 6, 0, 0, 18, 2},
      {2, 4, {{4, 3}, {6, akHen}}, {}, {"Nějací šílenci ti zabili 5 slepic."}, {}, 100000, 500, 2, 2, 0, 6, 0, 0, 13},
      {2, 10, {}, {}, {Threat}, {}},
      {3, 0, {}, {}, {BrokenWindow}, {Booked(-500)}},
      {3, 5, {}, {}, {Threat}, {}},
      {4, 0, {}, {}, {BrokenWindow}, {Booked(-500)}},
      {4, 1, {}, {}, {}, {}},
      {5, 0, {}, {}, {}, {}},
      {6, 2, {}, {}, {"Anonymní dárce ti poslal 5000Kč."}, {Booked(5000)}},
      {6, 3, {}, {}, {"Sousedé tě pozvali na oslavu. Jako výslužku sis odnesl 15 jídla."}, {}, 100000, 515},
      {6, 8, {}, {}, {"Sousedka přišla na kus řeči a donesla ti koláč, z kterého jsou 2 jídla."}, {}, 100000, 502},
      {7, 0, {}, {}, {"Anonymní dárce ti poslal 20000Kč."}, {Booked(20000)}},
      {7, 5, {}, {}, {"Sousedé tě pozvali na oslavu narozenin. Jako výslužku sis odnesl 30 jídla."}, {}, 100000, 530},
      {7, 10, {}, {}, {"Sousedka přišla na kus řeči a donesla ti mísu koláčů, z kterých je 10 jídla."}, {}, 100000, 510},
      {8, 1, {}, {}, {"Anonymní dárce ti poslal 50000Kč."}, {Booked(50000)}},
      {8, 4, {}, {}, {"Anonymní dárce ti poslal 75 jídla."}, {}, 100000, 575},
      {8, 6, {}, {}, {"Sousedé tě pozvali na zabijačku. Jako výslužku sis odnesl 50 jídla."}, {}, 100000, 550},
      {9, 0, {}, {}, {"Anonymní dárce ti poslal 100000Kč."}, {Booked(100000)}},
      {9, 3, {}, {}, {"Anonymní dárce ti poslal 150 jídla."}, {}, 100000, 650},
      {9, 6, {}, {}, {"Sousedé tě pozvali na hody. Jako výslužku sis odnesl 100 jídla."}, {}, 100000, 600},
      {9, 11, {}, {}, {}, {}},
      // The gifts of level 10 follow no price index (120 here); only the debt help does.
      {10, 0, {}, {}, {"Anonymní dárce ti poslal 200000Kč."}, {Booked(200000)}},
      {10, 2, {}, {}, {"Anonymní dárce ti poslal 200000Kč."}, {Booked(200000)}},
      {10, 3, {}, {}, {"Anonymní dárce ti poslal 300 jídla."}, {}, 100000, 800},
      {10, 5, {}, {}, {"Anonymní dárce ti poslal 300 jídla."}, {}, 100000, 800},
      {10, 10, {}, {}, {"Sousedé tě pozvali na velikou hostinu. Jako výslužku sis odnesl 250 jídla."}, {}, 100000, 750},
      {10, 6, {}, {}, {"Sousedé tě pozvali na velikou hostinu. Jako výslužku sis odnesl 250 jídla."}, {}, 100000, 750},
      // Not in debt: one more rescue promised; in debt the help comes at once, by the price index.
      {10, 11, {}, {}, {"Lidé z vesnice se dohodli, že až budeš v dluzích, finančně tě podpoří."}, {}, 0, 500, 2, 2, 0, 6,
       1, 2},
      {10, 11, {}, {}, {"Lidé z vesnice se dohodli, že až budeš v dluzích, finančně tě podpoří."}, {}, 0, 500, 2, 2, 0, 6,
       255, 255},
      {10, 11, {}, {}, {"Lidé z vesnice vědí o tvých dluzích, a proto se složili a dali ti 120000 Kč za to, že pomáháš obci."},
       {Booked(120000)}, -1, 500, 2, 2, 0, 6, 1, 1},
      {10, 12, {}, {}, {}, {}},
      {11, 0, {}, {}, {}, {}},
  };
  for (const TVillageCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "level " << Case.Level << ", r " << Case.R);
    // Rebuilt for each row, since a row may have killed a child or lowered the partner's
    // popularity.
    PutFamily(Case.Children);
    // Written after PutFamily, so that it holds whatever status the family was given.
    State.PartnerStatus = psSingle;  // the beating is booked whatever the partner status
    State.DogAge = 3;
    State.Money = Case.Money;
    // Not 100, so that an amount that follows the index can be told from one that does not: the
    // debt help becomes 100000 * 120 / 100 = 120000, while the gift of 200000 stays as it is.
    State.PriceIndex = 120;
    // Only the food loss of level 0 starts from 20, less than the 150 it destroys, to take the
    // stock below 0.
    State.Food = Case.R == 4 && Case.Level == 0 ? 20 : 500;
    State.RelativesHelpLeft = Case.RelativesHelp;
    // 10 + 5 + 3 = 18 hens again for each row; 10 killed leave 8, and 5 killed leave 13.
    State.HenFemales.Items = {10, 5, 3, 0};
    const TRowOutcome Outcome = RunRow(VillagePhase, Case.Level, Case.R, Case.Draws, Case.Answers);
    EXPECT_EQ(Outcome.Boxes, Case.Boxes);
    EXPECT_EQ(Outcome.Bookings, Case.Bookings);
    // A negative RollAfter means the roll passed in has to survive the row.
    EXPECT_EQ(TurnEvents.EventRoll, Case.RollAfter < 0 ? Case.R : Case.RollAfter);
    EXPECT_EQ(State.Food, Case.FoodAfter);
    EXPECT_EQ(State.ChildCount, Case.ChildrenAfter);
    EXPECT_EQ(State.DogAge, Case.Level == 0 && Case.R == 2 ? Case.DogAfter : 3);
    EXPECT_EQ(State.PartnerPopularity, Case.PartnerPopularityAfter);
    EXPECT_EQ(State.RelativesHelpLeft, Case.RelativesHelpAfter);
    EXPECT_EQ(HerdSize(akHen), Case.HensAfter + 2);  // two cocks
  }
}

// A dog age of 0 means there is no dog, and the row that kills it then shows no box.
TEST_F(VillageEventsTest, RowsWhoseObjectIsMissingShowNothing) {
  State.DogAge = 0;
  EXPECT_TRUE(RunRow(VillagePhase, 0, 2).Boxes.empty());
  // The beating of someone who is not there still lowers the byte, to 0 from 2 or less.
  State.PartnerPopularity = 2;
  // The 10000 for medicine is booked all the same, and 2 - 2 brings the popularity exactly to 0.
  EXPECT_EQ(RunRow(VillagePhase, 0, 10).Bookings, std::vector<std::string>{Booked(-10000)});
  EXPECT_EQ(State.PartnerPopularity, 0);
}

// A plot with no grass that a building leaves free: the fire finds nothing to burn, and says nothing.
TEST_F(VillageEventsTest, AFireWithNoFreeGrassBurnsNothingAndShowsNothing) {
  // Rock goes everywhere first and grass under the buildings second; the other way round the rock
  // would cover the grass. The map then has grass, but none that is free, so the fire has to pass
  // over built tiles too.
  for (uint8_t& Tile : State.TerrainMap) Tile = 16;                           // rock
  for (const TBuilding& Building : State.Buildings) State.TerrainMap[Building.Tile] = 0;  // grass under buildings
  // A copy, not a reference, so that the comparison after the row can see a changed tile.
  const auto MapBefore = State.TerrainMap;
  for (int32_t Draw : {0, 4}) {  // 5 and 9 tiles asked
    SCOPED_TRACE(Draw);
    const TRowOutcome Outcome = RunRow(VillagePhase, 0, 8, {{5, Draw}});
    EXPECT_TRUE(Outcome.Boxes.empty());
    // The amount has to be what was burnt, not the 5 or 9 tiles asked for.
    EXPECT_EQ(TurnEvents.EventAmount, 0);
    // The draw for the number of tiles does not replace the roll.
    EXPECT_EQ(TurnEvents.EventRoll, 8);
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole maps.
    EXPECT_TRUE(State.TerrainMap == MapBefore);
  }
}

// The draw and answer are those of the table row that costs 15000. The only difference is the
// standing vet station, which turns the bill into a box without a booking.
TEST_F(VillageEventsTest, AWorkingVetStationTreatsTheTrappedPlayerForNothing) {
  AddStanding(bkVetStation, 100, 5);
  const TRowOutcome Outcome = RunRow(VillagePhase, 0, 7, {{2, 1}}, {IDYES});
  // Only the last box is compared; the question and the trap come before it.
  EXPECT_EQ(Outcome.Boxes.back(),
            "Tak tak jsi přežil. Jelikož máš veterinu, léčba tě nic nestála, protože ses uzdravil tam.");
  EXPECT_TRUE(Outcome.Bookings.empty());
  // The row may use two captions, so either is accepted for each box.
  for (const std::string& Caption : Outcome.Captions) EXPECT_TRUE(Caption == "Obec" || Caption == "Náves") << Caption;
}

}  // namespace
