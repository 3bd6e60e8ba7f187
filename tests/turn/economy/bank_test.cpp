/*
 * Checks the yearly interest and the rescue from a negative balance by setting the global State,
 * calling the phase and comparing money, log and boxes. A round of the rescue asks the
 * father-in-law, the married children and the relatives; when no donor is left the bank decides,
 * and its refusal ends the game. The balance is looked at between donors, so a gift that covers
 * the debt stops the asking. Reading the log or box texts uses them up, so an extra call changes
 * what the next check sees.
 */
#include <string>
#include <vector>

#include "platform/host.h"
#include "support/log_reader.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/frame/phases.h"
#include "turn_fixture.h"

namespace {

class BankTest : public TurnTest {
 protected:
  // Makes the child a donor but leaves ChildCount alone; a slot at or above that count is ignored
  // by the rescue, so the caller sets it.
  void MarriedChild(int Slot, bool Son, uint8_t LivingStandard, uint8_t HelpLeft) {
    State.ChildMarried[Slot] = 1;
    State.ChildIsMale[Slot] = Son;
    State.ChildLivingStandard[Slot] = LivingStandard;
    State.ChildHelpLeft[Slot] = HelpLeft;
  }
  // How many log lines had been written when each box came up.
  const std::vector<size_t>& RecordLogLinesAtBoxes() {
    LogLinesAtBoxes_.clear();
    // The returned vector fills while the rescue runs, so the hook has to be in place before it. A
    // count of 1 at a box means one line was logged before the box came up.
    Host.OnBox = [this](const TMessageBoxRecord&) { LogLinesAtBoxes_.push_back(LogTexts().size()); };
    return LogLinesAtBoxes_;
  }

 private:
  std::vector<size_t> LogLinesAtBoxes_;
};

struct TInterestCase {
  uint8_t Season;
  int64_t Debt;
  uint8_t Rate;
  std::vector<std::string> Bookings;
};

TEST_F(BankTest, ChargesTheYearsInterestInSpringAndShowsTheMoneyEveryTurn) {
  // Interest is debt x rate / 100, here 150000 x 10 / 100 = 15000. An empty list means no booking
  // at all, not one of zero.
  const TInterestCase Cases[] = {
      {ssSpring, 150000, 10, {"Odečteno -15000 Kč, druh číslo 7"}},
      {ssSpring, 12345, 7, {"Odečteno -864 Kč, druh číslo 7"}},  // 864.15 truncated
      {ssSpring, 0, 10, {}},
      {ssSummer, 150000, 10, {}},
      {ssAutumn, 150000, 10, {}},
      {ssWinter, 150000, 10, {}},
  };
  for (const TInterestCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "season " << int(Case.Season) << ", debt " << Case.Debt);
    State.Season = Case.Season;
    State.Debt = Case.Debt;
    State.InterestRate = Case.Rate;
    State.Money = 1000;
    // Emptied so that a panel text left by the previous case cannot pass for this one's.
    Screen.Panels[2] = "";
    ChargeBankInterest();
    EXPECT_EQ(Bookings(NewLogTexts()), Case.Bookings);
    EXPECT_EQ(Screen.Panels[2], std::to_string(State.Money));
  }
}

TEST_F(BankTest, ABalanceOfZeroNeedsNoHelp) {
  // Zero is the edge: the rescue starts below it, so donors with help left stay unasked.
  State.Money = 0;
  State.FatherInLawHelpLeft = 3;
  State.RelativesHelpLeft = 2;
  RescueFromDebt();
  EXPECT_TRUE(Host.Boxes.empty());
  EXPECT_TRUE(NewLogTexts().empty());
  EXPECT_EQ(State.FatherInLawHelpLeft, 3);
}

TEST_F(BankTest, TheFatherInLawGivesByHisDaughtersStandingAndHisPatienceAndIsAskedFirst) {
  State.Money = -1000;
  State.PartnerLivingStandard = 5;
  State.FatherInLawHelpLeft = 3;
  State.PriceIndex = 120;
  State.ChildCount = 1;
  MarriedChild(0, true, 10, 3);
  State.RelativesHelpLeft = 2;
  const std::vector<size_t>& LogLinesAtBoxes = RecordLogLinesAtBoxes();
  RescueFromDebt();
  // His booking comes before his box.
  EXPECT_EQ(LogLinesAtBoxes, std::vector<size_t>{1});
  // 450 x 3 x 120; the balance is positive after him, so nobody else is asked.
  EXPECT_EQ(State.Money, -1000 + 162000);
  EXPECT_EQ(NewBoxTexts(), std::vector<std::string>{"Tvůj tchán zjistil, že jste v dluzích a poskytl ti tuto částku: "
                                                    "162000Kč. Příště už ale tak velkorysý nebude."});
  EXPECT_EQ(Host.Boxes.back().Caption, "Dar");
  EXPECT_EQ(Host.Boxes.back().Flags, MB_ICONINFORMATION);
  EXPECT_EQ(NewLogTexts(), (std::vector<std::string>{"Přičteno 162000 Kč, druh číslo 5", "Peníze půjčeny od tchána"}));
  // His patience is also a factor of the gift, so the next one would be 450 x 2 x 120 = 108000.
  EXPECT_EQ(State.FatherInLawHelpLeft, 2);
  EXPECT_EQ(State.ChildHelpLeft[0], 3);
  EXPECT_EQ(State.RelativesHelpLeft, 2);
}

TEST_F(BankTest, TheGiftFactorGrowsWithTheLivingStandard) {
  const int64_t Factors[] = {5, 20, 45, 100, 250, 450, 875, 2000, 3375, 6250, 13750};
  for (uint8_t Standard = 0; Standard <= 10; ++Standard) {
    SCOPED_TRACE(testing::Message() << "standard " << int(Standard));
    // Deep enough that no gift covers it: at price index 100 the largest is 13750 x 100 = 1375000.
    // The bank then lends the rest, so the debt is reset and the farm's worth set high in each
    // pass to keep the game from ending.
    State.Money = -20000000;
    State.PartnerLivingStandard = Standard;
    State.FatherInLawHelpLeft = 1;
    State.Debt = 0;
    State.CompanyValue = 1000000000;
    RescueFromDebt();
    EXPECT_EQ(State.TotalByKind[mkFamily], Factors[Standard] * State.PriceIndex);
    State.TotalByKind[mkFamily] = 0;
  }
}

// A standard no game reaches (a damaged family file once carried 200) gives the 64-bit bound, where
// the power of five used to leave the range and throw in the middle of the turn.
TEST_F(BankTest, AStandardBeyondTheScaleGivesTheBoundInsteadOfThrowing) {
  State.Money = -1;
  State.ChildCount = 1;
  MarriedChild(0, true, 200, 1);
  ASSERT_NO_THROW(RescueFromDebt());
  // The gift is the bound itself; added to a balance of -1 it still fits in 64 bits.
  EXPECT_EQ(State.Money, INT64_MAX - 1);
  EXPECT_EQ(State.TotalByKind[mkFamily], INT64_MAX);
}

TEST_F(BankTest, AMarriedChildGivesByItsOwnStandingWhateverThePriceIndex) {
  for (bool Son : {true, false}) {
    SCOPED_TRACE(Son ? "son" : "daughter");
    State.Money = -100000;
    // Would raise the father-in-law's gift but not a child's: 13750 is the bare factor for
    // standard 10.
    State.PriceIndex = 250;
    State.ChildCount = 1;
    MarriedChild(0, Son, 10, 1);
    // Empties the log of the first pass, or the count at the first box would not be 0.
    NewLogTexts();
    const std::vector<size_t>& LogLinesAtBoxes = RecordLogLinesAtBoxes();
    RescueFromDebt();
    const std::string Text = Son ? "Tvůj syn ti dal 13750Kč, protože ví, že si v dluzích."
                                 : "Tvoje dcera ti dala 13750Kč, protože ví, že si v dluzích.";
    // 13750 does not cover 100000, so more boxes follow; the first is the child's.
    EXPECT_EQ(NewBoxTexts().front(), Text);
    // A child's box comes before its booking.
    EXPECT_EQ(LogLinesAtBoxes.front(), 0u);
    const std::vector<std::string> Log = NewLogTexts();
    ASSERT_GE(Log.size(), 2u);
    EXPECT_EQ(Log[0], "Přičteno 13750 Kč, druh číslo 5");
    EXPECT_EQ(Log[1], "Peníze půjčeny od dětí");
    EXPECT_EQ(State.ChildHelpLeft[0], 0);
  }
}

TEST_F(BankTest, RoundsGoOnWhileDonorsAreLeftAndEachGivesOnceARound) {
  State.Money = -50000;
  State.PartnerLivingStandard = 0;  // 5 x help left x 100
  State.FatherInLawHelpLeft = 2;
  State.ChildCount = 3;
  MarriedChild(0, false, 2, 2);  // 45 a time
  MarriedChild(2, true, 1, 1);   // 20
  State.RelativesHelpLeft = 1;   // 100000
  RescueFromDebt();
  EXPECT_EQ(NewBoxTexts(),
            (std::vector<std::string>{
                "Tvůj tchán zjistil, že jste v dluzích a poskytl ti tuto částku: 1000Kč. Příště už ale tak velkorysý nebude.",
                "Tvoje dcera ti dala 45Kč, protože ví, že si v dluzích.",
                "Tvůj syn ti dal 20Kč, protože ví, že si v dluzích.",
                "Tvoji příbuzní a dobří lidé zjistili, že jsi v dluzích a tak se složili na 100000Kč. Snad ti to bude stačit.",
            }));
  // One round in order gives -49000, -48955, -48935 and, with the relatives, 51065; the daughter's
  // second help is not used.
  EXPECT_EQ(State.Money, -50000 + 1000 + 45 + 20 + 100000);
  EXPECT_EQ(State.FatherInLawHelpLeft, 1);
  EXPECT_EQ(State.ChildHelpLeft[0], 1);

  // Without the relatives the second round comes, then the bank.
  State.Money = -5000;
  State.FatherInLawHelpLeft = 2;
  State.ChildHelpLeft[0] = 2;
  State.ChildHelpLeft[2] = 0;
  State.Debt = 0;
  RescueFromDebt();
  EXPECT_EQ(NewBoxTexts(),
            (std::vector<std::string>{
                "Tvůj tchán zjistil, že jste v dluzích a poskytl ti tuto částku: 1000Kč. Příště už ale tak velkorysý nebude.",
                "Tvoje dcera ti dala 45Kč, protože ví, že si v dluzích.",
                "Tvůj tchán zjistil, že jste v dluzích a poskytl ti tuto částku: 500Kč. Příště už ale tak velkorysý nebude.",
                "Tvoje dcera ti dala 45Kč, protože ví, že si v dluzích.",
                "Na vyrovnání všech dluhů sis musel půjčit od banky peníze.",
            }));
  // The balance goes -4000, -3955, -3455, -3410 over two rounds; his second gift is halved because
  // one help was left instead of two, and the bank lends the last 3410.
  EXPECT_EQ(State.Debt, 5000 - 1000 - 45 - 500 - 45);
  EXPECT_EQ(State.Money, 0);
}

TEST_F(BankTest, OnlyMarriedChildrenInUsedSlotsKeepTheRoundsGoing) {
  State.Money = -100;
  // If either child below counted as a donor, the rounds would go on with nobody giving, as their
  // help never falls.
  State.ChildCount = 2;
  State.ChildHelpLeft[0] = 3;  // not married
  MarriedChild(3, true, 10, 3);  // beyond the used slots
  RescueFromDebt();
  EXPECT_EQ(NewBoxTexts(), std::vector<std::string>{"Na vyrovnání všech dluhů sis musel půjčit od banky peníze."});
  EXPECT_EQ(State.ChildHelpLeft[0], 3);
  EXPECT_EQ(State.ChildHelpLeft[3], 3);
}

TEST_F(BankTest, TheBankLendsTheShortfallWhileTheFarmIsWorthMoreThanTheDebt) {
  State.Money = -30000;
  State.CompanyValue = 200000;
  State.Debt = 100000;
  RescueFromDebt();
  // The loan is the exact shortfall, 30000, so the balance ends at 0; the debt of 130000 stays
  // under the worth of 200000.
  EXPECT_EQ(State.Money, 0);
  EXPECT_EQ(State.Debt, 130000);
  ASSERT_EQ(Host.Boxes.size(), 1u);
  EXPECT_EQ(Host.Boxes[0].Caption, "Banka");
  EXPECT_EQ(Host.Boxes[0].Flags, MB_ICONWARNING);
  EXPECT_EQ(NewLogTexts(), (std::vector<std::string>{"Přičteno 30000 Kč, druh číslo 7",
                                                     "Peníze půjčeny od banky, už je půjčeno: 130000 Kč"}));
  EXPECT_TRUE(State.Buildings.Exists());
}

struct TBankruptcyCase {
  uint8_t PartnerStatus;
  uint8_t ChildCount;
  std::vector<std::string> FamilyBoxes;  // boxes 2, 6 and 7 of the sequence
};

TEST_F(BankTest, WhenTheBankRefusesThePlayerIsBankruptAndTheGameEnds) {
  const TBankruptcyCase Cases[] = {
      {psSingle, 0, {"Možná by ti půjčil tchán, kdybys nějakého měl."}},
      {psSingle, 2, {"Možná by ti půjčil tchán, kdybys nějakého měl.", "Děti poslali do dětského domova."}},
      {psFiancee, 0, {"Možná by ti půjčil tchán, kdybys nějakého měl."}},
      {psFiancee, 1, {"Možná by ti půjčil tchán, kdybys nějakého měl.", "Tvoje snoubenka odešla i s dětmi."}},
      {psWife, 0, {"Tvůj tchán už ti také nepůjčí.", "Manželka utekla."}},
      {psWife, 3, {"Tvůj tchán už ti také nepůjčí.", "Manželka utekla.", "A vzala si s sebou děti."}},
  };
  for (const TBankruptcyCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "partner " << int(Case.PartnerStatus) << ", children " << int(Case.ChildCount));
    // The previous case ended the game and took the buildings away, so the running game is put
    // back.
    State.Buildings.Create();
    State.ScreenStage = 7;
    State.PartnerStatus = Case.PartnerStatus;
    State.ChildCount = Case.ChildCount;
    // Worth exactly the debt with the shortfall: the bank says no.
    State.Money = -1;
    // 100000 + 1 equals the worth, so the bank's comparison has to be strict.
    State.CompanyValue = 100001;
    State.Debt = 100000;
    NewLogTexts();
    const size_t FirstBox = Host.Boxes.size();
    RescueFromDebt();

    std::vector<std::string> Expected = {"Banka už ti peníze nepůjčí. Neměl bys čím ručit.", Case.FamilyBoxes[0],
                                         "No prostě už nemáš peníze. Nemůžeš splácet dluhy.",
                                         "Z příbuzenstva už také nikdo nemůže půjčit.", "Banka ti vše zexekuovala."};
    // The first family box is already in place; the rest follow the seizure. A wife and three
    // children give nine boxes, a single player without children seven.
    Expected.insert(Expected.end(), Case.FamilyBoxes.begin() + 1, Case.FamilyBoxes.end());
    Expected.push_back("A tebe zavřeli až zčernáš! Pěkný konec viď?");
    Expected.push_back("No a je tu konec hry. Pro tebe ovšem ten špatný. Zkus to znovu!");
    EXPECT_EQ(NewBoxTexts(), Expected);
    for (size_t Box = FirstBox; Box + 1 < Host.Boxes.size(); ++Box) EXPECT_EQ(Host.Boxes[Box].Caption, "Konec");
    EXPECT_EQ(NewLogTexts(), (std::vector<std::string>{"Krach!", "Gameover"}));
    EXPECT_FALSE(State.Buildings.Exists());
    EXPECT_EQ(State.Debt, 100000);
  }
}

TEST_F(BankTest, SpringInterestCanBankruptTheFarmInTheSameTurnWhichThenEndsAtOnce) {
  State.Season = ssWinter;
  State.Money = 20000;  // about 5000 after the quarter's costs and the animal year, then 20000 interest
  State.Debt = 200000;
  State.CompanyValue = 150000;  // even after the spring's inflation too little for a bank loan
  // The turn leads from winter into spring, where 200000 x 10 / 100 = 20000 falls due.
  RunTurn();

  const std::vector<std::string> Log = NewLogTexts();
  // Guards the index arithmetic below: with fewer lines the unsigned subtraction would wrap.
  ASSERT_GE(Log.size(), 3u);
  EXPECT_EQ(Log[Log.size() - 3], "Odečteno -20000 Kč, druh číslo 7");
  EXPECT_EQ(Log[Log.size() - 2], "Krach!");
  EXPECT_EQ(Log.back(), "Gameover");
  // This line closes the log of a completed turn, so its absence shows the turn broke off.
  for (const std::string& Line : Log) EXPECT_NE(Line, "KONEC ZÁPISU Z PŘECHODU ČTVRTLETÍ");
  EXPECT_EQ(Screen.Refreshes, 0);
  EXPECT_EQ(Screen.GameOverScreens, 1);
  EXPECT_EQ(State.ScreenStage, 6);
  // The random events may have found or cost a little; the interest took the farm below zero.
  EXPECT_LT(State.Money, 0);
  // Above -20000 means the balance was still positive before the interest came off.
  EXPECT_GT(State.Money, -20000);
}

}  // namespace
