/*
 * Runs the rows of the SAN phase one at a time and checks boxes, bookings, family, herds and
 * buildings after each. As with any use of RunRow, level and r are handed in, so the stored
 * popularity of the party plays no part. The large table puts the family, the herds and the
 * buildings back before each case, because the rows kill, feed, repair and change popularity in
 * the shared State. The later tests cover what a fixed starting state cannot: popularity that has
 * wrapped below 0, a price that depends on wealth, and cows that find only some places.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/rtl.h"
#include "state/animals/herd.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/events/party_phases.h"
#include "turn/frame/event_context.h"
#include "family_fixture.h"
#include "reaction_table_fixture.h"

namespace {

using SanEventsTest = ReactionTableTest;

const char* const Warned = "Přijel k tobě barevný vyslanec a upozornil tě na tvůj nevhodný postoj k SAN.";
const char* const Thanked = "Přijel k tobě barevný vyslanec a poděkoval ti za tvůj boj proti nepřátelům Afriky.";
const char* const WifeScared = "Tvoji manželku vyděsila černá postava, kterou si spletla s čertem. Obliba u ní se ti "
                               "snižuje o 1.";
// Also the key by which the table test recognises a repair row, so a case that expects the repair
// must use this very constant.
const char* const Repaired = "SAN ti poslaly otroky, kteří ti opravili všechny budovy.";
// A plain char pointer, so the cases wrap the second half in std::string; two char pointers cannot
// be added.
const char* const Temple = "Lidé z SANu se složili na materiál a posílají otroky, aby ti postavili ";

// Filled by position: a case that differs in a late field must spell out those before it, and a
// new field belongs at the end. The defaults are the values the loop sets up, so a short case
// states that nothing else changed.
struct TSanCase {
  int Level;
  int32_t R;
  std::vector<TDraw> Draws;
  std::vector<std::string> Boxes, Bookings;
  uint8_t Partner = psWife, Religion = rlCatholic;
  uint8_t PartnerAfter = psWife, PartnerPopularityAfter = 6;
  std::array<uint8_t, 3> ChildPopularityAfter = {4, 2, 7};
  uint8_t VillageAfter = 5, CommandAfter = 0;
  int32_t FoodAfter = 500;
  int64_t HensAfter = 18, GoatsAfter = 7, RollAfter = -1;  // -1: r stays
};

// Some expected values follow from limits. The artists at level 7 add 5 to the family and 2 to the
// village: partner 6 becomes 10, not 11, and the children 4, 2, 7 become 9, 7, 10. The statue's
// price is the draw plus 1000 at level 7 and plus 10000 at level 9, so the top draws 99000 and
// 990000 give 100000 and 1000000.
TEST_F(SanEventsTest, EachLevelRunsTheRowOfItsWindow) {
  const TSanCase Cases[] = {
      // The impaling and the tigers show their box also for none.
      {0, 0, {{3, akPig}}, {"Kdosi nabodl tvých 0 bachyní na kůl."}, {}},
      {0, 0, {{3, akGoat}}, {"Kdosi nabodl tvých 7 koz na kůl."}, {}, psWife, 1, psWife, 6, {4, 2, 7}, 5, 0, 500, 18, 0},
      {0, 1, {{3, 1}, {41, 0}}, {"Několik tygrů ti sežralo 18 slepic."}, {}, psWife, 1, psWife, 6, {4, 2, 7}, 5, 0, 500, 0},
      {0, 1, {{3, 2}, {41, 40}}, {"Několik tygrů ti sežralo 18 králíků."}, {}},
      // Each level's tigers at the top of their draw; the farm has the 18 female rabbits of a new game.
      {1, 1, {{3, 2}, {41, 40}}, {"Několik tygrů ti sežralo 18 králíků."}, {}},
      {2, 1, {{3, 2}, {21, 20}}, {"Několik tygrů ti sežralo 18 králíků."}, {}},
      {3, 0, {{3, 2}, {11, 10}}, {"Několik tygrů ti sežralo 18 králíků."}, {}},
      {0, 2, {}, {"Navštívil tě pomalovaný černý šaman a řekl ti, že tě stihne strašná kletba. Po několika dnech tě "
                  "doopravdy stihla. Máš o 300000 Kč méně..."},
       {Booked(-300000)}},
      // 15 % of the whole herd, cocks counted, from the females.
      {0, 3, {}, {"Někdo ti otrávil vodu. Zahynulo 15% zvířat a dekontaminace stála 50000 Kč."}, {Booked(-50000)}, psWife,
       1, psWife, 6, {4, 2, 7}, 5, 0, 500, 15, 6},
      {0, 5, {}, {"Někdo ti pomocí woo-doo zabil manželku."}, {}, psFiancee, 1, psSingle},
      {0, 5, {}, {}, {}, psSingle, 1, psSingle},
      {0, 6, {{2, 1}}, {"Napadlo tě několik jedovatých hadů. Málem jsi zemřel na otravu. Sérum stálo 15000 Kč."},
       {Booked(-15000)}, psWife, 1, psWife, 6, {4, 2, 7}, 5, 0, 500, 18, 7, 1},
      {0, 13, {}, {Warned}, {}},
      {0, 14, {}, {}, {}},
      // Only the child under 15 with a popularity above 0.
      {1, 5, {}, {"Tvoje děti vyděsilo několik černochů \"převlečných\" za čerty. Obliba u dětí se ti snižuje o 1."}, {},
       psWife, 1, psWife, 6, {4, 1, 7}},
      {1, 6, {}, {WifeScared}, {}, psWife, 1, psWife, 5},
      {1, 11, {}, {Warned}, {}},
      {2, 3, {}, {WifeScared}, {}, psFiancee, 1, psFiancee, 5},
      {3, 1, {}, {}, {}, psSingle, 1, psSingle},
      {4, 0, {}, {WifeScared}, {}, psWife, 1, psWife, 5},
      {4, 6, {}, {}, {}},
      {5, 0, {}, {}, {}},
      // No cow barn: all ten are sold, with no box of their own, before the gift's money.
      {6, 0, {}, {"Přijelo k tobě poselstvo ze SAN a přivezlo ti darem 10 krav a 100000 Kč."},
       {Booked(40000), Booked(100000)}},
      {6, 5, {}, {Thanked}, {}},
      {7, 1, {}, {"Přijel k tobě umělecký černošský soubor a uspořádal představení pro sousedy a rodinu. Obliba u obce se "
                  "ti zvyšuje o 2 a u rodiny o 5."},
       {}, psWife, 1, psWife, 10, {9, 7, 10}, 7},
      {7, 2, {{99001, 0}}, {"Přijelo k tobě poselstvo ze SAN a přivezlo ti darem sošku svého bůžka, kterou jsi ve dražbě "
                            "prodal za 1000 Kč."},
       {Booked(1000)}},
      {7, 2, {{99001, 99000}}, {"Přijelo k tobě poselstvo ze SAN a přivezlo ti darem sošku svého bůžka, kterou jsi ve "
                                "dražbě prodal za 100000 Kč."},
       {Booked(100000)}},
      {8, 3, {}, {"Ze SAN ti poslali, čeho mají sami málo: jídlo. Bylo ho 2000."}, {}, psWife, 1, psWife, 6, {4, 2, 7}, 5,
       0, 2500},
      {8, 4, {}, {Repaired}, {}},
      {8, 9, {}, {Thanked}, {}},
      // The parade lifts every child, married or not, and a fiancée to the top.
      {9, 1, {}, {"Přijel k tobě umělecký černošský soubor a uspořádal obrovský průvod a slavnost pro sousedy a rodinu. "
                  "Obliba u obce se ti zvyšuje o 5 a u rodiny na maximum."},
       {}, psFiancee, 1, psFiancee, 10, {10, 10, 10}, 10},
      {9, 2, {{990001, 990000}}, {"Přijelo k tobě poselstvo ze SAN a přivezlo ti darem velkou a krásnou sošku svého "
                                  "bůžka, kterou jsi ve dražbě prodal za 1000000 Kč."},
       {Booked(1000000)}},
      {9, 4, {}, {Repaired}, {}},
      {9, 5, {}, {Temple + std::string("malý chrám.")}, {}, psWife, rlPagan, psWife, 6, {4, 2, 7}, 5, 40},
      {9, 5, {}, {}, {}, psWife, rlNone},
      {10, 5, {}, {}, {}, psWife, rlAtheist},
      {10, 5, {}, {Temple + std::string("velký chrám.")}, {}, psWife, rlCatholic, psWife, 6, {4, 2, 7}, 5, 52},
      {10, 3, {}, {"Ze SAN ti poslali, čeho mají sami málo: jídlo. Bylo ho 10000."}, {}, psWife, 1, psWife, 6, {4, 2, 7},
       5, 0, 10500},
      {10, 4, {}, {Repaired}, {}},
      {10, 10, {}, {Thanked}, {}},
      {10, 11, {}, {}, {}},
  };
  // The cottage is added once, before the loop, so that the repair check also covers a cottage;
  // the cases share it.
  AddStanding(bkCottage, 40);
  for (const TSanCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "level " << Case.Level << ", r " << Case.R);
    // At 40 both outcomes can be told apart: a repair lifts it to 100, and other rows must leave
    // it.
    for (TBuilding& Building : State.Buildings) Building.Stability = 40;
    // The family comes first and the case's own partner status after it, so that the case has the
    // last word.
    PutFamily();
    State.PartnerStatus = Case.Partner;
    State.Religion = Case.Religion;
    State.Food = 500;
    State.MapCommand = 0;
    State.PartyPopularity[ptVillage] = 5;
    // Females: 18 hens, 18 rabbits and 7 goats. The poisoned water takes 15 % of the whole herd,
    // so 20 hens with their cocks lose 3 and leave 15 females, while 7 goats lose 1 and leave 6.
    State.HenFemales.Items = {10, 5, 3, 0};
    State.RabbitFemales.Items = {10, 5, 3, 0, 0};
    State.GoatFemales.Items = {4, 3, 0, 0, 0, 0, 0, 0};
    const TRowOutcome Outcome = RunRow(SanPhase, Case.Level, Case.R, Case.Draws);
    EXPECT_EQ(Outcome.Boxes, Case.Boxes);
    EXPECT_EQ(Outcome.Bookings, Case.Bookings);
    for (const std::string& Caption : Outcome.Captions) EXPECT_EQ(Caption, "SAN");
    // The snakes make a two-way draw that replaces r, so the survived bite starts with r 6 and
    // leaves 1.
    EXPECT_EQ(TurnEvents.EventRoll, Case.RollAfter < 0 ? Case.R : Case.RollAfter);
    EXPECT_EQ(State.PartnerStatus, Case.PartnerAfter);
    EXPECT_EQ(State.PartnerPopularity, Case.PartnerPopularityAfter);
    // Copied into an array so that one comparison shows all three children; the extra parentheses
    // keep the macro from splitting at the commas.
    EXPECT_EQ((std::array<uint8_t, 3>{State.ChildPopularity[0], State.ChildPopularity[1], State.ChildPopularity[2]}),
              Case.ChildPopularityAfter);
    EXPECT_EQ(State.PartyPopularity[ptVillage], Case.VillageAfter);
    EXPECT_EQ(State.MapCommand, Case.CommandAfter);
    EXPECT_EQ(State.Food, Case.FoodAfter);
    // Two cocks are counted on top of the females; the goats below have no males to add.
    EXPECT_EQ(HerdSize(akHen), Case.HensAfter + 2);
    EXPECT_EQ(HerdSize(akGoat), Case.GoatsAfter);
    EXPECT_EQ(State.PartnerFertility, 4);  // no row here touches it
    EXPECT_EQ(State.Pregnancy, 2);
    // The slaves mend every record, the house and the cottage too; no other row touches them.
    const bool Repair = std::find(Case.Boxes.begin(), Case.Boxes.end(), Repaired) != Case.Boxes.end();
    for (const TBuilding& Building : State.Buildings) EXPECT_EQ(Building.Stability, Repair ? 100 : 40) << int(Building.Kind);
  }
}

// Popularity is an unsigned byte, so a value that ran below 0 reads as a large number. The gift
// must take it as negative before adding.
TEST_F(SanEventsTest, TheArtistsMendAWrappedFamilyPopularityInsteadOfWrappingIt) {
  PutFamily();
  // 250 stands for -6. Adding 5 to the plain byte would give 255, which a limit of 10 would turn
  // into the best popularity instead of the worst.
  State.PartnerPopularity = 250;  // ran below 0 earlier in the turn
  State.ChildPopularity[1] = 253;
  RunRow(SanPhase, 7, 1);
  EXPECT_EQ(State.PartnerPopularity, 0);  // -6 + 5 stops at 0
  EXPECT_EQ(State.ChildPopularity[1], 2);  // -3 + 5
  // A wrapped child popularity is not above 0: the fright leaves it.
  State.ChildPopularity[1] = 253;
  // Run at level 1, where r 5 is the row that frightens the children.
  RunRow(SanPhase, 1, 5);
  EXPECT_EQ(State.ChildPopularity[1], 253);
}

// The three amounts of money reach living standards 0, 1 and 10, which cost 1, 10 and 10000000000.
TEST_F(SanEventsTest, TheNightmareCostsTenToThePowerOfTheLivingStandard) {
  struct TCase {
    int64_t Money;
    // Needs 64 bits: the highest cost, ten thousand million, does not fit in 32.
    int64_t Cost;
  } const Cases[] = {{0, 1}, {40000, 10}, {600000000, 10000000000}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Money);
    // Company value and debt are cleared so that the case's money alone sets the standard. Money
    // is set again each time because the row before has booked its cost.
    State.CompanyValue = 0;
    State.Debt = 0;
    State.Money = Case.Money;
    const TRowOutcome Outcome = RunRow(SanPhase, 0, 8);
    EXPECT_EQ(Outcome.Boxes, std::vector<std::string>{"Pronásledují tě příšerné noční můry. Vidíš v nich jakousi černou "
                                                      "postavu v příšerné masce. Návštěva psychologa stála " +
                                                      IntToStr(Case.Cost) + " Kč."});
    EXPECT_EQ(Outcome.Bookings, std::vector<std::string>{Booked(-Case.Cost)});
  }
}

// The barn has 40 places for 100 cows, yet the box still names the full 100.
TEST_F(SanEventsTest, CowsWithNoPlaceAreSoldBeforeTheGiftIsShown) {
  AddStanding(bkLargeCowBarn, 100, 40);
  const TRowOutcome Outcome = RunRow(SanPhase, 10, 0);
  EXPECT_EQ(Outcome.Boxes,
            std::vector<std::string>{"Přijelo k tobě poselstvo ze SAN a přivezlo ti darem 100 krav a 1000000 Kč."});
  // The order matters: the 60 cows left over are sold at 4000 each, 240000 in all, and booked
  // before the gift's own million.
  EXPECT_EQ(Outcome.Bookings, (std::vector<std::string>{Booked(60 * 4000), Booked(1000000)}));
  EXPECT_EQ(HerdSize(akCow), 40);
  // EventCount ends as the number of cows that found a place, not the number given.
  EXPECT_EQ(TurnEvents.EventCount, 40);
}

}  // namespace
