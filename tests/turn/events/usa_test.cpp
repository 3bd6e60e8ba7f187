/*
 * Plays rows of the USA phase one at a time through RunRow and compares the boxes, the money
 * bookings and the state they leave with values written out by hand. RunRow is handed a level, a
 * roll and the further draws the row will ask for, each as a range and a value, so nothing is left
 * to chance. The large table covers levels 0 to 10 without the bombing rows, which have tests of
 * their own because they hit the buildings and can remove them. State carries over from one table
 * row to the next, so the loops first set back the values they are about to compare.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/rtl.h"
#include "state/animals/herd.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/events/party_phases.h"
#include "turn/frame/event_context.h"
#include "reaction_table_fixture.h"

namespace {

using UsaEventsTest = ReactionTableTest;

// Texts that several rows share have a name here, so that those rows compare against one spelling.
const char* const Unhappy = "Spojené státy vyjádřily nespokojenost s tvým chováním.";
const char* const Praised = "Americký prezident tě pochválil za tvůj postoj k jeho zemi.";
const char* const Threatened = "Spojené státy prohlásily, že vyvíjíš jaderné zbraně a jestli s tím nepřestaneš, budou tě "
                               "bombardovat. Obec tě podporuje a obliba u ní se zvedá o 1.";
// Also the key by which the loop recognises a repair row: finding this text among the expected
// boxes raises the expected stability from 40 to 100.
const char* const Repaired = "USA ti zdarma opravily všechny budovy.";
const char* const Paid = "USA ti veřejně poslaly 2000000 Kč. Obliba u Ruska se ti snížila o 1, u vlády o 2 a u obce o 3.";

std::string GiftText(const std::string& Name) {
  return "Američtí úředníci se shodli, že " + Name + " pro tebe je nejlepší způsob, jak vyjádřit dík tvoji podpoře USA.";
}

// Rows fill the members by position, and one left out stays at 5: {6} means the village at 6 and
// the other three at 5.
struct TPopularities {
  uint8_t Village = 5, Government = 5, Russia = 5, San = 5;
  bool operator==(const TPopularities&) const = default;
};

// Trailing members may be left out. Their defaults equal the values the loop puts in place before
// a row, so a row is written only as far as the last member it changes.
struct TUsaCase {
  int Level;
  int32_t R;
  std::vector<TDraw> Draws;
  std::vector<std::string> Boxes, Bookings;
  // The payment of level 9 takes 5, 5, 5 to 2, 3, 4 (village -3, government -2, Russia -1).
  // Started from 2, 1, 0, the same row has to stop at 0 three times instead of wrapping the byte.
  TPopularities Before = {}, After = {};
  uint8_t CommandAfter = 0;
  int32_t FoodAfter = 500;
  // Females only; the comparison adds 2. Of the 18, a draw of 7 leaves 11, a gift of 20 makes 38,
  // and a draw of 49 takes just the 18 there are.
  int64_t HensAfter = 18;
};

TEST_F(UsaEventsTest, EachLevelRunsTheRowOfItsWindow) {
  const TUsaCase Cases[] = {
      {0, 0, {{6, akHen}}, {"Záhadně se ti ztratilo 18 slepic."}, {}, {}, {}, 0, 500, 0},
      {0, 0, {{6, akCow}}, {}, {}},
      {0, 0, {{6, akRabbit}}, {"Záhadně se ti ztratilo 18 králíků."}, {}},
      {0, 1, {}, {"Kdosi ti ukradl 100000 Kč."}, {Booked(-100000)}},
      {0, 2, {}, {Threatened}, {}, {}, {6}},
      {0, 2, {}, {Threatened}, {}, {10}, {10}},
      {0, 3, {}, {"USA tě za něco zažalovaly a vysoudily na tobě 500000 Kč."}, {Booked(-500000)}},
      // The commando's count is drawn before the kind.
      {0, 5, {{50, 7}, {6, akHen}}, {"Americké komando ti postřílelo 7 slepic ve jejich obydlí."}, {}, {}, {}, 0, 500, 11},
      {0, 5, {{50, 0}, {6, akHen}}, {}, {}},
      {0, 5, {{50, 49}, {6, akHen}}, {"Americké komando ti postřílelo 18 slepic ve jejich obydlí."}, {}, {}, {}, 0, 500, 0},
      {0, 9, {}, {Unhappy}, {}},
      {0, 14, {}, {}, {}},
      {1, 3, {}, {"USA tě za něco zažalovaly a vysoudily na tobě 200000 Kč."}, {Booked(-200000)}},
      {1, 10, {}, {Unhappy}, {}},
      {2, 2, {}, {Threatened}, {}, {}, {6}},
      {2, 9, {}, {}, {}},
      {3, 6, {}, {Unhappy}, {}},
      {4, 4, {}, {Unhappy}, {}},
      {5, 0, {}, {}, {}},
      {6, 4, {}, {"Americký velvyslanec tě pochválil za tvůj postoj k jeho zemi."}, {}},
      {7, 0, {}, {"Na tvém kontě se nějak octlo 200000 Kč."}, {Booked(200000)}},
      {7, 1, {{6, akHen}}, {"Nějaký anglicky mluvící muž ti dal 20 slepic."}, {}, {}, {}, 0, 500, 38},
      {7, 1, {{6, akGoose}}, {}, {}},
      {7, 1, {{6, akRabbit}}, {"Nějaký anglicky mluvící muž ti dal 20 králíků."}, {}},
      {7, 6, {}, {Praised}, {}},
      {8, 2, {}, {"USA ti poslaly dotaci 1000000 Kč."}, {Booked(1000000)}},
      // Food aid costs a point with the SAN, never below 0.
      {8, 3, {}, {"Amerika ti poslala humanitární pomoc: 10000 jídla. Obliba u SAN se ti snížila o 1."}, {}, {}, {5, 5, 5, 4},
       0, 10500},
      {10, 3, {}, {"Amerika ti poslala humanitární pomoc: 50000 jídla. Obliba u SAN se ti snížila o 1."}, {}, {5, 5, 5, 0},
       {5, 5, 5, 0}, 0, 50500},
      {9, 4, {}, {Paid}, {Booked(2000000)}, {}, {2, 3, 4, 5}},
      {9, 4, {}, {Paid}, {Booked(2000000)}, {2, 1, 0, 5}, {0, 0, 0, 5}},
      {9, 5, {}, {Repaired}, {}},
      {9, 6, {}, {GiftText("malá elektrárna")}, {}, {}, {}, 35},
      {9, 7, {}, {GiftText("malá vodárna")}, {}, {}, {}, 36},
      {9, 8, {}, {GiftText("malá veterina")}, {}, {}, {}, 37},
      {9, 13, {}, {Praised}, {}},
      {10, 4, {}, {"USA ti veřejně poslaly 3000000 Kč. Obliba u Ruska se ti snížila o 1, u vlády o 2 a u obce o 3."},
       {Booked(3000000)}, {}, {2, 3, 4, 5}},
      {10, 5, {}, {Repaired}, {}},
      {10, 6, {}, {GiftText("velká elektrárna")}, {}, {}, {}, 47},
      {10, 7, {}, {GiftText("velká vodárna")}, {}, {}, {}, 48},
      {10, 8, {}, {GiftText("velká veterina")}, {}, {}, {}, 49},
      {10, 14, {}, {}, {}},
  };
  // Added once, before the loop, so that the repair rows have a cottage to mend as well.
  AddStanding(bkCottage, 40);
  for (const TUsaCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "level " << Case.Level << ", r " << Case.R);
    for (TBuilding& Building : State.Buildings) Building.Stability = 40;
    State.Food = 500;
    State.MapCommand = 0;
    // Sets the hens back to 10 + 5 + 3 = 18. The loop does not do this for rabbits, so the table
    // has to lose its 18 rabbits before the row that gives 20.
    State.HenFemales.Items = {10, 5, 3, 0};
    // The gift of 20 hens needs free places to go to.
    State.Buildings[1].FreePlaces = 30;  // the hen house
    State.PartyPopularity[ptVillage] = Case.Before.Village;
    State.PartyPopularity[ptGovernment] = Case.Before.Government;
    State.PartyPopularity[ptRussia] = Case.Before.Russia;
    State.PartyPopularity[ptSan] = Case.Before.San;
    const TRowOutcome Outcome = RunRow(UsaPhase, Case.Level, Case.R, Case.Draws);
    EXPECT_EQ(Outcome.Boxes, Case.Boxes);
    EXPECT_EQ(Outcome.Bookings, Case.Bookings);
    for (const std::string& Caption : Outcome.Captions) EXPECT_EQ(Caption, "USA");
    // The further draws of a row must leave the roll as it was passed in.
    EXPECT_EQ(TurnEvents.EventRoll, Case.R);
    // The outer parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ((TPopularities{State.PartyPopularity[ptVillage], State.PartyPopularity[ptGovernment],
                             State.PartyPopularity[ptRussia], State.PartyPopularity[ptSan]}),
              Case.After);
    EXPECT_EQ(State.MapCommand, Case.CommandAfter);
    EXPECT_EQ(State.Food, Case.FoodAfter);
    EXPECT_EQ(HerdSize(akHen), Case.HensAfter + 2);
    // The repair mends every record, the house and the cottage too; no other row touches them.
    const bool Repair = std::find(Case.Boxes.begin(), Case.Boxes.end(), Repaired) != Case.Boxes.end();
    for (const TBuilding& Building : State.Buildings) EXPECT_EQ(Building.Stability, Repair ? 100 : 40) << int(Building.Kind);
  }
}

// Builds a record for the bombing walk. The records share plot 1 and differ in tile; what is not
// set here keeps the default of TBuilding.
TBuilding Standing(uint8_t Kind, uint8_t Stability, uint8_t Tile) {
  TBuilding Building;
  Building.Kind = Kind;
  Building.Stability = Stability;
  Building.Tile = Tile;
  Building.Plot = 1;
  return Building;
}

// The strength is 20 + 5 = 25: house 50 to 25, goose house 100 to 75, warehouse 25 to 0 and still
// standing. The hen house (24) and the hutch (10) have less than 25 and are removed. They are
// neighbours in the list, so a walk that skipped the record after a removal would leave the hutch
// behind; a second hit would show as 50 on the goose house.
TEST_F(UsaEventsTest, TheBombingWalkHitsEveryStandingBuildingOnceButTheCottage) {
  // House, two neighbours that fall, a dormitory that is repaired, the cottage, one exactly at the
  // strength and one well above it.
  State.Buildings.Release();
  State.Buildings.Create();
  for (const TBuilding& Building : {Standing(bkHouse, 50, 18), Standing(bkHenHouse, 24, 53),
                                    Standing(bkRabbitHutch, 10, 55), Standing(bkDormitory, 5, 57),
                                    Standing(bkCottage, 3, 80), Standing(bkWarehouse, 25, 59),
                                    Standing(bkGooseHouse, 100, 61)})
    State.Buildings.Append(Building);
  State.PartyPopularity[ptGovernment] = 9;
  State.PartyPopularity[ptVillage] = 8;
  const TRowOutcome Outcome = RunRow(UsaPhase, 0, 4, {{11, 5}});
  // Ends the test if no box came, since the next check reads the first one.
  ASSERT_FALSE(Outcome.Boxes.empty());
  EXPECT_EQ(Outcome.Boxes[0], "Amerika tě začala bombardovat. Stabilita všech budov se snižuje o 25. Vláda i obec jsou s "
                              "tebou. Obliba u vlády se ti zvyšuje o 1 a u obce o 2.");
  // Widened to int so that a failed comparison prints numbers and not characters.
  std::vector<std::pair<int, int>> Left;
  for (const TBuilding& Building : State.Buildings) Left.emplace_back(Building.Kind, Building.Stability);
  EXPECT_EQ(Left, (std::vector<std::pair<int, int>>{
                      {bkHouse, 25}, {bkDormitory, 100}, {bkCottage, 3}, {bkWarehouse, 0}, {bkGooseHouse, 75}}));
  int Repairs = 0;
  // starts_with adds 0 or 1, so the sum counts the repair boxes; only their opening words are
  // compared.
  for (const std::string& Box : Outcome.Boxes) Repairs += Box.starts_with("Naštěstí bomba dopadla vedle ubytoven");
  EXPECT_EQ(Repairs, 1);
  EXPECT_EQ(State.PartyPopularity[ptGovernment], 10);
  EXPECT_EQ(State.PartyPopularity[ptVillage], 10);
  EXPECT_EQ(State.PartyPopularity[ptRussia], 5);
}

// The strength of each bombing row, at the bottom and the top of its draw, hits the house.
TEST_F(UsaEventsTest, EachBombingRowDrawsItsOwnStrength) {
  // The strength is a base plus the draw of 0 to 10. The base is 20 for level 0 with roll 4, 40
  // for level 0 with roll 6, and 10 for level 1 with roll 4.
  const struct {
    int Level;
    int32_t R;
    int32_t Draw;
    int Strength;
  } Cases[] = {{0, 4, 0, 20}, {0, 4, 10, 30}, {0, 6, 0, 40}, {0, 6, 10, 50}, {1, 4, 0, 10}, {1, 4, 10, 20}};
  while (State.Buildings.Count() > 1) State.Buildings.Delete(1);
  for (const auto& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "level " << Case.Level << ", r " << Case.R << ", draw " << Case.Draw);
    // Even the top strength of 50 leaves the house standing, so one house serves all the cases
    // once it is restored.
    State.Buildings[0].Stability = 100;
    const TRowOutcome Outcome = RunRow(UsaPhase, Case.Level, Case.R, {{11, Case.Draw}});
    EXPECT_EQ(TurnEvents.EventKind, Case.Strength);
    EXPECT_EQ(State.Buildings[0].Stability, 100 - Case.Strength);
    ASSERT_FALSE(Outcome.Boxes.empty());
    // The full stop closes the number, so that 20 cannot match the start of a longer one.
    EXPECT_NE(Outcome.Boxes[0].find(" o " + std::to_string(Case.Strength) + "."), std::string::npos) << Outcome.Boxes[0];
  }
}

// Government 9 + 2 and village 8 + 3 would both be 11 and have to be held at 10.
TEST_F(UsaEventsTest, TheHeavyBombingWinsRussiaTheGovernmentAndTheVillage) {
  while (State.Buildings.Count() > 1) State.Buildings.Delete(1);
  State.Buildings[0].Stability = 100;
  State.PartyPopularity[ptGovernment] = 9;
  State.PartyPopularity[ptVillage] = 8;
  // As a byte, 254 stands for -2. One point more gives 255, or -1, which has to end at 0 and not
  // at the cap of 10.
  State.PartyPopularity[ptRussia] = 254;  // ran below 0
  const TRowOutcome Outcome = RunRow(UsaPhase, 0, 6, {{11, 10}});
  EXPECT_EQ(Outcome.Boxes, std::vector<std::string>{
                               "USA zostřily bombardování. Stabilita všech budova se snižuje o 50. Rusové, vláda a obec "
                               "ti vyslovili podporu. Obliba u Ruska se ti zvyšuje o 1, u vlády o 2 a u obce o 3."});
  EXPECT_EQ(State.Buildings[0].Stability, 50);
  EXPECT_EQ(State.PartyPopularity[ptRussia], 0);
  EXPECT_EQ(State.PartyPopularity[ptGovernment], 10);
  EXPECT_EQ(State.PartyPopularity[ptVillage], 10);
}

}  // namespace
