/*
 * Checks the government's events: the table row chosen by popularity level and roll, and the tail
 * that takes back tax relief and the adviser's post. RunRow plays a single row against a family,
 * herd and wages set up just before it, while the tail test goes through RunGovernmentEvents with
 * a prepared roll. Many rows make a second draw to pick an animal kind or a child, so a case lists
 * those draws as well. State carries over from case to case, and each loop therefore sets what its
 * checks depend on.
 */
#include <string>
#include <vector>

#include "platform/rtl.h"
#include "state/animals/herd.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "support/next_draws.h"
#include "turn/events/party_phases.h"
#include "turn/frame/event_context.h"
#include "turn/frame/phases.h"
#include "family_fixture.h"
#include "reaction_table_fixture.h"

namespace {

using GovernmentEventsTest = ReactionTableTest;

// This text ends the windows of levels 0 and 1, and the tail test needs it again, where it must
// come before the tail's own boxes.
const char* const VeryUnhappy = "Vláda je velmi nespokojena s tvým chováním.";
const char* const Praised = "Vláda tě pochválila ve své zprávě o stavu obcí.";
const char* const Adviser = "Vláda ti nabídla funkci zemědělského poradce ministerstva obrany. To znamená, že nemusíš nic "
                            "dělat a budeš za to dostávat 50000 kč za čtvrt roku a později i víc... Samozřejmě si to vzal.";
// The name in the text ties it to slot 2 of PutFamily; a change to the family there has to be made
// here too.
const char* const Murdered = "Tvá dcera (Jana) se stala obětí loupežné vraždy, ačkoliv u sebe nic neměla žádné peníze ani "
                             "cennosti.";

// One row with its state before and after. The defaults describe a row that changes nothing, so a
// case spells out its values up to the last one that differs. DemandRise is added to the wage
// demands of all four kinds of staff.
struct TGovernmentCase {
  int Level;
  int32_t R;
  std::vector<TDraw> Draws;
  std::vector<std::string> Boxes, Bookings;
  uint8_t Tax = 5, Adviser = 0;
  uint8_t TaxAfter = 5, AdviserAfter = 0;
  uint8_t ChildrenAfter = 3;
  uint8_t PartnerAfter = psWife;
  int32_t DemandRise = 0, FoodAfter = 500;
  int64_t HensAfter = 18, PigsAfter = 0;
};

TEST_F(GovernmentEventsTest, EachLevelRunsTheRowOfItsWindow) {
  // A draw over 6 picks the animal kind and a draw over 3 the child's slot. The shooting needs an
  // unmarried son, so slot 1 dies and slot 2 does not; the murder needs an unmarried daughter, so
  // slot 2 dies and the married slot 0 is spared. A pick that does not fit ends the row without a
  // text or a second try. Level 9 names the adviser's post even when it is held, level 10 stays
  // silent then.
  const TGovernmentCase Cases[] = {
      {0, 0, {}, {VeryUnhappy}, {}},
      {0, 20, {}, {VeryUnhappy}, {}},
      {0, 21, {}, {}, {}},
      {0, 1, {}, {"Úředníci ti dali jakousi pokutu. Ani nevíš za co a musíš platit 15000 Kč."}, {Booked(-15000)}},
      {0, 3, {}, {"Vláda ti oficiálně nařídila, že musíš zvednout všem svým zaměstnancům mzdy o 200 Kč."}, {}, 5, 0, 5, 0,
       3, psWife, 200},
      {0, 4, {{6, akHen}}, {"Policie ti zabavila 18 slepic. Prý trpí neznámou nemocí a musí být utraceni."}, {}, 5, 0, 5,
       0, 3, psWife, 0, 500, 0},
      {0, 4, {{6, akGoat}}, {}, {}},
      {0, 4, {{6, akRabbit}}, {"Policie ti zabavila 18 králíků. Prý trpí neznámou nemocí a musí být utraceni."}, {}},
      // A son is shot only when the pick is an unmarried son.
      {0, 6, {{3, 1}}, {"Policie u tvého syna (Petr) našla drogy. Když se bránil, byl zastřelen!"}, {}, 5, 0, 5, 0, 2},
      {0, 6, {{3, 2}}, {}, {}},
      {0, 8, {}, {"Tvou manželku přejelo auto. Řidič z místa nehody ujel."}, {}, 5, 0, 5, 0, 3, psSingle},
      {0, 9, {{3, 2}}, {Murdered}, {}, 5, 0, 5, 0, 2},
      {0, 9, {{3, 0}}, {}, {}},  // a married daughter
      {1, 3, {}, {"Vláda ti oficiálně nařídila, že musíš zvednout všem svým zaměstnancům mzdy o 100 Kč."}, {}, 5, 0, 5, 0,
       3, psWife, 100},
      {1, 6, {{3, 2}}, {Murdered}, {}, 5, 0, 5, 0, 2},
      {1, 15, {}, {VeryUnhappy}, {}},
      {2, 4, {}, {"Vláda je nespokojena s tvým chováním."}, {}},
      {2, 3, {}, {"Vláda ti oficiálně nařídila, že musíš zvednout všem svým zaměstnancům mzdy o 50 Kč."}, {}, 5, 0, 5, 0,
       3, psWife, 50},
      {3, 1, {}, {"Úředníci ti dali jakousi pokutu. Ani nevíš za co a musíš platit 5000 Kč."}, {Booked(-5000)}},
      {4, 4, {}, {"Vláda je mírně nespokojena s tvým chováním."}, {}},
      {4, 5, {}, {}, {}},
      {5, 0, {}, {}, {}},
      {6, 4, {}, {Praised}, {}},
      {7, 0, {}, {"Dostal jsi od vlády dotaci 10000 Kč."}, {Booked(10000)}},
      {8, 1, {}, {"Dostal jsi Vyznamenání vzorného občana a s ním 50000 Kč prémie."}, {Booked(50000)}},
      {8, 2, {{6, akHen}}, {"Policie ti vrátila 15 slepic, které ti prý kdosi ukradl."}, {}, 5, 0, 5, 0, 3, psWife, 0,
       500, 33},
      {9, 5, {{6, akHen}}, {"Policie ti vrátila 30 slepic, které ti prý kdosi ukradl."}, {}, 5, 0, 5, 0, 3, psWife, 0,
       500, 48},
      {8, 5, {{6, akCow}}, {}, {}},  // no cow barn: nothing comes back
      {8, 5, {{6, akRabbit}}, {"Policie ti vrátila 15 králíků, které ti prý kdosi ukradl."}, {}},
      {9, 6, {}, {"Dostal jsi od ministra kultury darem 25 bachyní. 25 z nich se ti ale nevešlo do budov, takže jsi je "
                  "prodal, každou za 1000Kč."},
       {Booked(25000)}},
      {9, 7, {}, {"Premiér ti daroval kamion jídla. Bylo tam 500 jídla."}, {}, 5, 0, 5, 0, 3, psWife, 0, 1000},
      {9, 8, {}, {Adviser}, {}, 5, 0, 5, 1},
      {9, 8, {}, {Adviser}, {}, 5, 1, 5, 1},  // held already: the text again
      {10, 8, {}, {"Vláda tě osvobodila od daní!"}, {}, 5, 0, 0, 0},
      {10, 8, {}, {}, {}, 0, 0, 0, 0},
      {10, 9, {}, {Adviser}, {}, 5, 0, 5, 1},
      {10, 9, {}, {}, {}, 5, 1, 5, 1},
      {10, 10, {}, {"Dostal jsi nejvyšší státní vyznamenání za přínos národní železniční dopravě. Součástí je i dotace "
                    "500 000 Kč!"},
       {Booked(500000)}},
      {10, 15, {}, {Praised}, {}},
      {10, 16, {}, {}, {}},
  };
  for (const TGovernmentCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "level " << Case.Level << ", r " << Case.R);
    // Earlier rows may have killed the wife or a child, so the family is put back before each run.
    PutFamily();
    State.GovTaxRate = Case.Tax;
    State.AdviserPost = Case.Adviser;
    State.Food = 500;
    // 10 + 5 + 3 makes the 18 hens that the police text names, and the returned ones come on top:
    // 18 + 15 = 33 at level 8 and 18 + 30 = 48 at level 9.
    State.HenFemales.Items = {10, 5, 3, 0};
    State.PigFemales.Fill(0);
    State.EmployeeWageDemand.Items = {2000, 4000, 4000, 3000};
    const TRowOutcome Outcome = RunRow(GovernmentPhase, Case.Level, Case.R, Case.Draws);
    EXPECT_EQ(Outcome.Boxes, Case.Boxes);
    EXPECT_EQ(Outcome.Bookings, Case.Bookings);
    for (const std::string& Caption : Outcome.Captions) EXPECT_EQ(Caption, "Vláda");
    EXPECT_EQ(State.GovTaxRate, Case.TaxAfter);
    EXPECT_EQ(State.AdviserPost, Case.AdviserAfter);
    EXPECT_EQ(State.ChildCount, Case.ChildrenAfter);
    EXPECT_EQ(State.PartnerStatus, Case.PartnerAfter);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(State.EmployeeWageDemand.Items,
              (decltype(State.EmployeeWageDemand.Items){2000 + Case.DemandRise, 4000 + Case.DemandRise,
                                                         4000 + Case.DemandRise, 3000 + Case.DemandRise}));
    EXPECT_EQ(State.Food, Case.FoodAfter);
    // HensAfter counts the females alone. The 2 are the other animals of the herd, which the
    // seizure leaves: after it the herd is 0 + 2.
    EXPECT_EQ(HerdSize(akHen), Case.HensAfter + 2);
  }
}

// The values that must stay, popularity 6 and pregnancy 2, are nonzero in PutFamily, so clearing
// too much would show.
TEST_F(GovernmentEventsTest, TheWifesDeathClearsOnlyHerStatusFertilityAndTheFatherInLawsHelp) {
  PutFamily();
  RunRow(GovernmentPhase, 0, 8);
  EXPECT_EQ(State.PartnerStatus, psSingle);
  EXPECT_EQ(State.PartnerFertility, 0);
  EXPECT_EQ(State.FatherInLawHelpLeft, 0);
  EXPECT_EQ(State.PartnerPopularity, 6);
  EXPECT_EQ(State.Pregnancy, 2);
  // A fiancée is spared.
  PutFamily();
  // The same row needs a wife: with a fiancée it shows no box and her fertility keeps its 4.
  State.PartnerStatus = psFiancee;
  EXPECT_TRUE(RunRow(GovernmentPhase, 0, 8).Boxes.empty());
  EXPECT_EQ(State.PartnerFertility, 4);
}

TEST_F(GovernmentEventsTest, SowsWithNoPlaceAreSoldAtTheFemalePrice) {
  // The barn has 10 free places for 25 sows, so 15 are sold: 15 * 1500000000 = 22500000000, more
  // than 32 bits hold, though the price itself still fits.
  AddStanding(bkPigBarn, 100, 10);
  State.AnimalFemalePrice[akPig] = 1500000000;  // the sum needs 64 bits
  const TRowOutcome Outcome = RunRow(GovernmentPhase, 9, 6);
  EXPECT_EQ(Outcome.Boxes, std::vector<std::string>{"Dostal jsi od ministra kultury darem 25 bachyní. 15 z nich se ti "
                                                    "ale nevešlo do budov, takže jsi je prodal, každou za 1500000000Kč."});
  EXPECT_EQ(Outcome.Bookings, std::vector<std::string>{Booked(22500000000)});
  EXPECT_EQ(HerdSize(akPig), 10);
  // When all find a place, only the gift is named.
  State.Buildings.Last().FreePlaces = 50;
  EXPECT_EQ(RunRow(GovernmentPhase, 10, 6).Boxes,
            std::vector<std::string>{"Dostal jsi od ministra kultury darem 50 bachyní."});
}

// A case for the tail, which runs after the table in the same call. Boxes lists the texts of both
// in the order they appear.
struct TTailCase {
  uint8_t Exists, Popularity;
  int32_t R;
  uint8_t Tax, Adviser;
  std::vector<std::string> Boxes;
  uint8_t TaxAfter, AdviserAfter;
};

TEST_F(GovernmentEventsTest, ACooledGovernmentBringsTheTaxBackAndTakesThePostAfterItsTable) {
  const char* const Taxed = "Vláda ti znovu zavedla daně.";
  const char* const Recalled = "Vláda tě odvolala z funkce zemědělského poradce ministerstva obrany.";
  // Both rules start at r 16, as r 15 changes nothing. The post is still taken at popularity 6 but
  // kept at 7. With both favours held the tax comes first, then the recall. Level 5 has no row of
  // its own, so those cases show the tail alone.
  const TTailCase Cases[] = {
      {1, 5, 16, 0, 1, {Taxed, Recalled}, 5, 0},
      {1, 5, 29, 0, 0, {Taxed}, 5, 0},
      {1, 5, 15, 0, 1, {}, 0, 1},
      {1, 6, 20, 5, 1, {Recalled}, 5, 0},
      {1, 7, 20, 0, 1, {}, 0, 1},
      {1, 255, 20, 0, 0, {Taxed}, 5, 0},  // a popularity that ran below 0
      // Level 0, r 16..20: its own text first, then the tail.
      {1, 0, 16, 0, 1, {VeryUnhappy, Taxed, Recalled}, 5, 0},
      {1, 0, 20, 5, 1, {VeryUnhappy, Recalled}, 5, 0},
      // No government: no log line, no table, no tail.
      {0, 0, 20, 0, 1, {}, 0, 1},
  };
  for (const TTailCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "popularity " << int(Case.Popularity) << ", r " << Case.R);
    State.PartyExists[ptGovernment] = Case.Exists;
    State.PartyPopularity[ptGovernment] = Case.Popularity;
    State.GovTaxRate = Case.Tax;
    State.AdviserPost = Case.Adviser;
    // RunGovernmentEvents makes the roll over 30 itself, so it is prepared as the next draw
    // instead of being written to TurnEvents.
    SetNextDraws({{30, Case.R}});
    RunGovernmentEvents();
    EXPECT_EQ(NewBoxTexts(), Case.Boxes);
    EXPECT_EQ(State.GovTaxRate, Case.TaxAfter);
    EXPECT_EQ(State.AdviserPost, Case.AdviserAfter);
    // The log line belongs to an existing government, whether or not a box follows; reading the
    // log here also empties it for the next case.
    EXPECT_EQ(NewLogTexts().size(), Case.Exists ? 1u : 0u);
  }
}

}  // namespace
