/*
 * Runs the rows of the Russian phase one at a time and compares what the player saw and what was
 * booked with what each row should give. Level and r are handed straight to RunRow, so neither the
 * stored popularity nor the phase's own draw of 30 decides which row runs. One large table covers
 * the rows that need no special farm; the tests after it set up their own building list for the
 * bombs and the free repair. State lives on between the cases of the table, so its loop first puts
 * back what an earlier row may have changed.
 */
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

using RussiaEventsTest = ReactionTableTest;

const char* const Displeased = "Car vyjádřil nespokojenost s tvým chováním.";
const char* const Warned = "Car tě velmi důrazně upozornil na nevhodnost tvého chování.";
const char* const Threat = "Car ti posílá výhružný dopis.";
// A std::string, unlike the warnings above, because the cases build the full text with +, and two
// plain literals cannot be added.
const std::string Praise = "Car tě chválí za tvůj postoj k Matičce Rusi a jako odměnu ti Rusové postaví nějakou budovu";
const std::string Wait = " Počkej do konce čtvtletí a pak klikni, kam to chceš postavit!";

// The cases fill this by position, so a new field belongs at the end; anywhere else it would shift
// the values of the longer cases. The defaults describe a row that leaves food, hens and the map
// command alone.
struct TRussiaCase {
  int Level;
  int32_t R;
  std::vector<TDraw> Draws;
  std::vector<std::string> Boxes, Bookings;
  uint16_t DormitoryBeds = 2;
  uint8_t CommandAfter = 0;
  int32_t FoodAfter = 500;
  int64_t HensAfter = 18;
  int64_t RollAfter = -1;  // -1: r stays
};

// Many cases come in pairs at the edge of a window: at level 4, r 2 still brings the displeased
// tsar and r 3 brings nothing.
TEST_F(RussiaEventsTest, EachLevelRunsTheRowOfItsWindow) {
  const TRussiaCase Cases[] = {
      {0, 0, {}, {"Jakýsi Rus ti ukradl 1000000 Kč."}, {Booked(-1000000)}},
      {0, 1, {{6, akHen}}, {"Agenti ruské tajné služby ti zastřelili 18 slepic."}, {}, 2, 0, 500, 0},
      {0, 1, {{6, akPig}}, {}, {}},
      {0, 1, {{6, akRabbit}}, {"Agenti ruské tajné služby ti zastřelili 18 králíků."}, {}},
      {0, 3, {{2, 1}},
       {"Rusové na tebe spáchali atentát!",
        "Naštěstí si to přežil, ale ti atentátníci ne, protože je nechal zabít car za to, že se to nepovedlo."},
       {}, 2, 0, 500, 18, 1},
      {0, 5, {}, {Displeased}, {}},
      {0, 9, {}, {Warned}, {}},
      {0, 15, {}, {Threat}, {}},
      {0, 16, {}, {}, {}},
      {1, 1, {{6, akHen}}, {"Agenti ruské tajné služby ti zastřelili 18 slepic."}, {}, 2, 0, 500, 0},
      {1, 10, {}, {Warned}, {}},
      {2, 0, {}, {"Jakýsi Rus ti ukradl 100000 Kč."}, {Booked(-100000)}},
      {2, 11, {}, {}, {}},
      {3, 5, {}, {Displeased}, {}},
      {4, 2, {}, {Displeased}, {}},
      {4, 3, {}, {}, {}},
      {5, 0, {}, {}, {}},
      {6, 2, {}, {"Car vyjádřil spokojenost s tvým chováním a poslal ti jako dar 100000 Kč."}, {Booked(100000)}},
      {6, 3, {}, {}, {}},
      {7, 9, {}, {"Jakýsi Rus k tobě přijel na návštěvu s kamionem jídla a řekl, že když si tak hodný na Rusko, tak ti "
                  "to jídlo nechá. Bylo tam 500 jídla."},
       {}, 2, 0, 1000},
      {7, 10, {}, {}, {}},
      // A worker's units are free: the small gift comes stocked.
      {8, 7, {{6, akHen}}, {Praise + " plnou zvířat. Bude to malý kurník." + Wait}, {}, 2, 53 + bkHenHouse},
      {8, 7, {{6, akRabbit}}, {Praise + " plnou zvířat. Bude to malá králíkarna." + Wait}, {}, 2, 53 + bkRabbitHutch},
      {8, 8, {{6, akHen}}, {"Rusové ti darovali 25 slepic."}, {}, 2, 0, 500, 43},
      // Room for 30 of 50: the rest sold at the hen's female price.
      {9, 8, {{6, akHen}},
       {"Rusové ti darovali 50 slepic. 20 z nich se ti ale nevešlo do budov, takže jsi je prodal, 40Kč za kus."},
       {Booked(800)}, 2, 0, 500, 48},
      {9, 7, {{6, akCow}}, {Praise + " plnou zvířat. Bude to malý kravín." + Wait}, {}, 2, 53 + bkCowBarn},
      {9, 10, {}, {"Car ti poslal vlak plný jídla. Bylo ho tam 15000."}, {}, 2, 0, 15500},
      // A large stocked gift needs five units: a worker is hired into a free bed, or the gift is empty.
      {10, 7, {{6, 1}}, {Praise + " plnou zvířat. Bude to velký kozín." + Wait}, {Booked(-2000, 6)}, 2,
       53 + bkLargeGoatBarn},
      {10, 7, {{6, 1}}, {Praise + ". Bude to velký kozín." + Wait}, {}, 0, 29 + bkLargeGoatBarn},
      {10, 3, {}, {"Jakýsi Rus k tobě přijel na návštěvu s kamionem jídla a řekl, že když si tak hodný na Rusko, tak ti "
                   "to jídlo nechá. Bylo tam 3000 jídla."},
       {}, 2, 0, 3500},
      {10, 10, {}, {"Car ti poslal vlak plný jídla. Bylo ho tam 30000."}, {}, 2, 0, 30500},
      {10, 11, {}, {}, {}},
  };
  for (const TRussiaCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "level " << Case.Level << ", r " << Case.R);
    // Gifts add food, fill places and use up workers, so each case needs these values afresh. The
    // hens are 10 + 5 + 3 = 18 females, the number the shooting row reports.
    State.Food = 500;
    State.MapCommand = 0;
    State.HenFemales.Items = {10, 5, 3, 0};
    State.Buildings[1].FreePlaces = 30;  // the hen house
    // Free beds decide whether a worker can be hired for the large stocked gift: with 2 beds the
    // hiring is booked at 2000 and the command is 53 + kind, with 0 beds it is 29 + kind.
    State.Buildings[3].FreePlaces = Case.DormitoryBeds;
    State.FreeWorkUnits[ekWorker] = 2;
    const TRowOutcome Outcome = RunRow(RussiaPhase, Case.Level, Case.R, Case.Draws);
    EXPECT_EQ(Outcome.Boxes, Case.Boxes);
    EXPECT_EQ(Outcome.Bookings, Case.Bookings);
    for (const std::string& Caption : Outcome.Captions) EXPECT_EQ(Caption, "Rusko");
    // A row that makes a two-way draw of its own leaves that result in EventRoll: the survived
    // assassination starts with r 3 and ends with 1.
    EXPECT_EQ(TurnEvents.EventRoll, Case.RollAfter < 0 ? Case.R : Case.RollAfter);
    EXPECT_EQ(State.MapCommand, Case.CommandAfter);
    EXPECT_EQ(State.Food, Case.FoodAfter);
    // The 2 are the cocks, which HerdSize counts but HensAfter does not. Shooting takes the
    // females alone, so 0 + 2 remain; a gift of 25 gives 18 + 25 + 2 = 45.
    EXPECT_EQ(HerdSize(akHen), Case.HensAfter + 2);
  }
}

TEST_F(RussiaEventsTest, TheHelicopterDrawsEachTargetFromTheListTheLastHitLeft) {
  // Only the house stands: it is drawn three times and repaired three times.
  while (State.Buildings.Count() > 1) State.Buildings.Delete(1);
  // Below 100, so that the repair can be seen in the stability and not just in the box.
  State.Buildings[0].Stability = 40;
  // Each draw has a range of 1 because the list holds a single record; a house that is hit stays
  // in it, so the range does not shrink.
  const TRowOutcome Outcome = RunRow(RussiaPhase, 0, 2, {{1, 0}, {1, 0}, {1, 0}});
  const std::string Repair = "Naštěstí bomba dopadla vedle tvého domu, takže ho celý nezničila, ale oprava stála 900000Kč.";
  // The inner parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(Outcome.Boxes,
            (std::vector<std::string>{"Ruský vrtulník ti chce rozbombardovat 3 budovy.", Repair, Repair, Repair}));
  EXPECT_EQ(Outcome.Bookings, std::vector<std::string>(3, Booked(-900000, 4)));
  EXPECT_EQ(State.Buildings.Count(), 1);
  EXPECT_EQ(State.Buildings[0].Stability, 100);
  // With no record at all there is nothing to draw from: the bombs fall on nothing.
  State.Buildings.Delete(0);
  // No draws are queued, since an empty list gives no valid range; the announcement is still
  // shown.
  EXPECT_EQ(RunRow(RussiaPhase, 0, 2).Boxes, std::vector<std::string>{"Ruský vrtulník ti chce rozbombardovat 3 budovy."});
}

// The draw of 5 matches the five starting buildings, and index 4 is the warehouse.
TEST_F(RussiaEventsTest, OneBombTakesTheDrawnBuildingOutOfTheList) {
  const TRowOutcome Outcome = RunRow(RussiaPhase, 1, 2, {{5, 4}});
  // Stops the test before the indexing below if a box is missing; further boxes are allowed.
  ASSERT_GE(Outcome.Boxes.size(), 2u);
  EXPECT_EQ(Outcome.Boxes[0], "Ruský vrtulník ti chce rozbombardovat 1 budovu.");
  EXPECT_EQ(Outcome.Boxes[1], "Při náletu byl sestřelen malý sklad.");
  EXPECT_EQ(State.Buildings.Count(), 4);
  for (const TBuilding& Building : State.Buildings) EXPECT_NE(Building.Kind, bkWarehouse);
}

// House and cottage start at different low values, so a repair that skipped either would show.
TEST_F(RussiaEventsTest, TheEngineersRepairEveryBuildingTheCottageAndTheHouseIncluded) {
  AddStanding(bkCottage, 12);
  State.Buildings[0].Stability = 30;
  const TRowOutcome Outcome = RunRow(RussiaPhase, 9, 9);
  EXPECT_EQ(Outcome.Boxes, std::vector<std::string>{"Ruští inženýři ti zdarma opravili všechny budovy."});
  for (const TBuilding& Building : State.Buildings) EXPECT_EQ(Building.Stability, 100);
}

}  // namespace
