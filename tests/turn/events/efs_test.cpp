/*
 * Checks the EFS events: the table that turns a popularity level and a roll r into a reward or a
 * punishment, and the later withdrawal of favours. The table test runs one row at a time through
 * RunRow and compares boxes, bookings and the changed State fields. WithdrawEfsFavours makes its
 * choice from TurnEvents.EventRoll, so that roll has to be in place before it is called. The last
 * test runs both steps in a row to show that they share one roll.
 */
#include <string>
#include <vector>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/events/efs.h"
#include "turn/frame/event_context.h"
#include "turn/frame/phases.h"
#include "reaction_table_fixture.h"

namespace {

using EfsEventsTest = ReactionTableTest;

// This text and the next close the windows of several levels, so finding one shows that r fell
// past the special rows but still inside the window.
const char* const Scolded = "Vedení EFS tě pokáralo za tvé nevhodné chování.";
const char* const Praised = "Vedení EFS tě pochválilo za vzorné plnění povinností.";
// A std::string, not a pointer like the two above, so that the cases can append the percentage
// with +.
const std::string TaxCut = "Pozval jsi svého kamaráda, vysokého úředníka v EFS, na skleničku a on ti přislíbil, že se "
                           "zajistí o to, aby ti byly sníženy daně o ";

// One row of the table: the level and roll that choose it, further draws it makes, the tax and
// subsidy before it, and what it must leave behind. The defaults at the end equal the values the
// loop sets before each run, so a case names just what its row changes.
struct TEfsCase {
  int Level;
  int32_t R;
  std::vector<TDraw> Draws;
  uint8_t Tax, Subsidy;
  std::vector<std::string> Boxes, Bookings;
  uint8_t TaxAfter, SubsidyAfter;
  bool MemberAfter = true;
  int32_t FoodAfter = 500, CowAfter = 4000, YoungCowAfter = 8000;
};

TEST_F(EfsEventsTest, EachLevelRunsTheRowOfItsWindow) {
  // Prices change by percent of 4000 for the cow and 8000 for the young one: 20% dearer is 4800,
  // 25% cheaper is 6000. The fine at level 0 grows with its own draw over 5, where 2 gives 300000
  // and 4 gives 500000. A tax cut stops at 0 and its text names the real cut: at level 10 a tax of
  // 2 falls by 2, a tax of 7 by 3. Where the tax is 0 already, no box appears. Pairs such as r 9
  // and 10 at level 0 mark where a window ends.
  const TEfsCase Cases[] = {
      {0, 0, {}, 5, 0, {"Vedení EFS je rozhořčeno tvým chováním, a proto ti zdražilo nákup všech zvířat o 20%."}, {}, 5, 0,
       true, 500, 4800},
      {0, 1, {{5, 2}}, 5, 0,
       {"Úředníci z EFS u tebe provedli nečekanou hygienickou kontrolu. Nenašli prakticky nic vážného, ale přesto ti "
        "napařili pokutu ve výši 300000 Kč."},
       {"Odečteno -300000 Kč, druh číslo 7"}, 5, 0},
      {0, 1, {{5, 4}}, 5, 0,
       {"Úředníci z EFS u tebe provedli nečekanou hygienickou kontrolu. Nenašli prakticky nic vážného, ale přesto ti "
        "napařili pokutu ve výši 500000 Kč."},
       {"Odečteno -500000 Kč, druh číslo 7"}, 5, 0},
      {0, 2, {}, 250, 0, {"Protože nejsi zadobře s vedením EFS, byly ti zvýšeny daně o 5%."}, {}, 255, 0},
      {0, 3, {}, 5, 0,
       {"Na schůzi předseda EFS důrazně prohlásil, že tvoje zvířata vůbec nejsou dobrá a doporučil všem, aby je "
        "nekupovali. Musel jsi proto snížit jejich cenu o 25%, aby si je někdo vůbec koupil."},
       {}, 5, 0, true, 500, 4000, 6000},
      {0, 4, {}, 5, 2, {"Na schůzi EFS bylo rozhodnuto o tvém vyloučení!"}, {}, 5, 2, false},
      {0, 9, {}, 5, 0, {Scolded}, {}, 5, 0},
      {0, 10, {}, 5, 0, {}, {}, 5, 0},
      {1, 2, {}, 5, 0, {"Protože nejsi zadobře s vedením EFS, byly ti zvýšeny daně o 3%."}, {}, 8, 0},
      {2, 3, {}, 5, 0,
       {"Na schůzi EFS se doporučilo od tebe nekupovat zvířata. Musel jsi proto snížit jejich cenu o 10%, aby si je "
        "někdo vůbec koupil."},
       {}, 5, 0, true, 500, 4000, 7200},
      {3, 1, {{5, 0}}, 5, 0,
       {"Úředníci z EFS u tebe provedli nečekanou hygienickou kontrolu. Nenašli prakticky nic vážného, ale přesto ti "
        "napařili pokutu ve výši 10000 Kč."},
       {"Odečteno -10000 Kč, druh číslo 7"}, 5, 0},
      {3, 8, {}, 5, 0, {Scolded}, {}, 5, 0},
      {4, 3, {}, 5, 0, {Scolded}, {}, 5, 0},
      {4, 4, {}, 5, 0, {}, {}, 5, 0},
      {5, 0, {}, 5, 0, {}, {}, 5, 0},
      {6, 0, {}, 5, 0,
       {"Promluvil sis s předsedou EFS, s kterým ses zkamarádil, a on ti slíbil, že ti EFS bude prodávat zvířata o 2% "
        "levněji."},
       {}, 5, 0, true, 500, 3920},
      {6, 6, {}, 5, 0, {}, {}, 5, 0},
      {7, 2, {}, 5, 0, {"Domluvil ses s vedením EFS na dotaci na podporu zemědělství ve výši 100000 Kč."},
       {"Přičteno 100000 Kč, druh číslo 7"}, 5, 0},
      {7, 7, {}, 5, 0, {Praised}, {}, 5, 0},
      // The food comes whatever the warehouses hold.
      {8, 3, {}, 5, 0, {"Předseda EFS ti jako dar poslal 2500 jídla a 50000 Kč."}, {"Přičteno 50000 Kč, druh číslo 7"}, 5,
       0, true, 3000},
      {8, 4, {}, 5, 0, {TaxCut + "1%."}, {}, 4, 0},
      {8, 4, {}, 0, 0, {}, {}, 0, 0},
      {9, 1, {}, 5, 0,
       {"Na schůzi EFS byla tvoje zvířata prohlášena za vzor všem farmářům a díky tomu je teď můžeš prodávat o 20% dráž."},
       {}, 5, 0, true, 500, 4000, 9600},
      {9, 4, {}, 1, 0, {TaxCut + "1%."}, {}, 0, 0},
      {9, 4, {}, 0, 0, {}, {}, 0, 0},
      {9, 4, {}, 5, 0, {TaxCut + "2%."}, {}, 3, 0},
      {9, 5, {}, 5, 0, {"Obdržel jsi od EFS dotaci pro rozvoj venkova ve výši 500000 Kč."}, {"Přičteno 500000 Kč, druh číslo 7"},
       5, 0},
      {9, 6, {}, 5, 0,
       {"Na své schůzi vedení EFS rozhodlo, že ti bude každého čtvrt roku vyplácet 20000 Kč (+inflace) na údržbu tvé "
        "perly mezi brumami."},
       {}, 5, 1},
      {9, 6, {}, 5, 1, {}, {}, 5, 1},
      {9, 12, {}, 5, 0, {}, {}, 5, 0},
      {10, 4, {}, 2, 0, {TaxCut + "2%."}, {}, 0, 0},
      {10, 4, {}, 7, 0, {TaxCut + "3%."}, {}, 4, 0},
      {10, 3, {}, 5, 0, {"Předseda EFS ti jako dar poslal 10000 jídla a 200000 Kč."}, {"Přičteno 200000 Kč, druh číslo 7"},
       5, 0, true, 10500},
      // The subsidy climbs one step at a time.
      {10, 7, {}, 5, 0, {}, {}, 5, 0},
      {10, 7, {}, 5, 1,
       {"Na schůzi EFS bylo navrženo, aby ti byl zvýšen příspěvek na údržbu na 50000 Kč (+inflace). Návrch byl přijat."},
       {}, 5, 2},
      {10, 8, {}, 3, 0,
       {"Na schůzi EFS se jednoznačně odhlasovalo, že tak vzorný člen jako jsi ty, nemusí platit daně."}, {}, 0, 0},
      {10, 8, {}, 0, 0, {}, {}, 0, 0},
      {10, 13, {}, 5, 0, {Praised}, {}, 5, 0},
      {10, 14, {}, 5, 0, {}, {}, 5, 0},
      {11, 0, {}, 5, 0, {}, {}, 5, 0},
  };
  for (const TEfsCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "level " << Case.Level << ", r " << Case.R);
    // Everything a row may change is set again here, because the cases share one State: the
    // expulsion row, for one, clears the membership that the next case needs.
    State.EfsMember = 1;
    State.EfsTaxRate = Case.Tax;
    State.EfsSubsidy = Case.Subsidy;
    State.Food = 500;
    State.AnimalFemalePrice[akCow] = 4000;
    State.AnimalYoungPrice[akCow] = 8000;
    const TRowOutcome Outcome = RunRow(EfsPhase, Case.Level, Case.R, Case.Draws);
    EXPECT_EQ(Outcome.Boxes, Case.Boxes);
    EXPECT_EQ(Outcome.Bookings, Case.Bookings);
    // A row without a box has no captions to compare, so this loop passes for it and the check of
    // Boxes carries the case.
    for (const std::string& Caption : Outcome.Captions) EXPECT_EQ(Caption, "EFS");
    EXPECT_EQ(TurnEvents.EventRoll, Case.R);  // a fine's draw does not replace r
    EXPECT_EQ(State.EfsTaxRate, Case.TaxAfter);
    EXPECT_EQ(State.EfsSubsidy, Case.SubsidyAfter);
    EXPECT_EQ(State.EfsMember != 0, Case.MemberAfter);
    EXPECT_EQ(State.Food, Case.FoodAfter);
    EXPECT_EQ(State.AnimalFemalePrice[akCow], Case.CowAfter);
    EXPECT_EQ(State.AnimalYoungPrice[akCow], Case.YoungCowAfter);
  }
}

// Popularity is unsigned, so a value that fell below 0 is written as 255. SubsidyAfter and
// TaxAfter repeat the starting values where nothing is withdrawn.
struct TWithdrawalCase {
  uint8_t Exists, Popularity;
  int64_t R;
  uint8_t Subsidy, Tax;
  std::vector<std::string> Boxes;
  uint8_t SubsidyAfter, TaxAfter;
};

TEST_F(EfsEventsTest, FavoursAreWithdrawnByPopularityAndTheEventsRoll) {
  const char* const Halved = "Vedení EFS se dohodlo, že příspěvek na údržbu tvé brumy bude snížen zpět na 20000 Kč (+inflace).";
  const char* const Ended = "Vedení EFS se dohodlo, že už ti dále nebude vyplácen příspěvek na údržbu tvé brumy.";
  const char* const Taxed = "Protože už se nechováš dobře k EFS, byly ti znovu zavedeny daně jako ostatním, tedy 5%.";
  // Each rule has its own window of r, so one call takes back one favour at most. Popularity 6
  // still halves the subsidy at r 20 but neither ends it at r 19 nor brings the tax back at r 3.
  // The tax is raised to 5 from below, as from 0 or 4, while 7 stays 7.
  const TWithdrawalCase Cases[] = {
      {1, 5, 25, 2, 5, {Halved}, 1, 5},  // the second rule needs r 10..19
      {1, 6, 20, 2, 5, {Halved}, 1, 5},
      {1, 7, 29, 2, 5, {}, 2, 5},
      {1, 5, 15, 2, 5, {}, 2, 5},
      {1, 5, 10, 1, 5, {Ended}, 0, 5},
      {1, 6, 19, 1, 5, {}, 1, 5},
      {1, 5, 3, 0, 0, {Taxed}, 0, 5},
      {1, 5, 9, 0, 4, {Taxed}, 0, 5},
      {1, 5, 3, 0, 7, {}, 0, 7},
      {1, 6, 3, 0, 0, {}, 0, 0},
      {1, 255, 3, 0, 0, {Taxed}, 0, 5},  // a popularity that ran below 0
      {0, 0, 25, 2, 0, {}, 2, 0},
      {0, 0, 3, 0, 0, {}, 0, 0},
  };
  for (const TWithdrawalCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "popularity " << int(Case.Popularity) << ", r " << Case.R);
    State.PartyExists[ptEfs] = Case.Exists;
    State.EfsMember = 0;  // membership is not needed
    State.PartyPopularity[ptEfs] = Case.Popularity;
    State.EfsSubsidy = Case.Subsidy;
    State.EfsTaxRate = Case.Tax;
    // The roll is written directly, without running the table, so the boxes compared below come
    // from the withdrawal alone.
    TurnEvents.EventRoll = Case.R;
    WithdrawEfsFavours();
    EXPECT_EQ(NewBoxTexts(), Case.Boxes);
    EXPECT_EQ(State.EfsSubsidy, Case.SubsidyAfter);
    EXPECT_EQ(State.EfsTaxRate, Case.TaxAfter);
  }
}

TEST_F(EfsEventsTest, ANonMemberIsLoggedAndLosesFavoursByTheSameRoll) {
  State.PartyExists[ptEfs] = 1;
  State.EfsMember = 0;
  State.PartyPopularity[ptEfs] = 0;
  State.EfsTaxRate = 0;
  // Out of 30 the roll is 4, the expulsion row of level 0. A non-member gets the log line but not
  // the row, and the box below belongs to the withdrawal.
  SetNextDraws({{30, 4}});  // a member would be expelled
  RunEfsEvents();
  // This must follow RunEfsEvents, which leaves its roll in TurnEvents. The 4 lies in the window
  // of the tax rule, so the tax goes from 0 back to 5.
  WithdrawEfsFavours();
  EXPECT_EQ(NewLogTexts(), std::vector<std::string>{"EFS - obliba: 0 náhoda č.4"});
  EXPECT_EQ(NewBoxTexts(), std::vector<std::string>{
                               "Protože už se nechováš dobře k EFS, byly ti znovu zavedeny daně jako ostatním, tedy 5%."});
  EXPECT_EQ(State.EfsTaxRate, 5);
}

}  // namespace
