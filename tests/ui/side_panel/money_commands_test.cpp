/*
 * Checks the money tab: the statements by year, the living standard table and the bank's four
 * commands. The fixture gives the money kinds distinct figures, so a label showing the wrong kind
 * or period is caught. Bank cases are tables of figures: the state is set, the tab rebuilt, an
 * amount typed and a button clicked, then cash, debt and log are compared. A second table clicks
 * buttons whose command the bank must refuse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <ostream>

#include "state/game_state.h"
#include "state/kinds.h"
#include "side_panel_fixture.h"

namespace {

class MoneyTabTest : public SidePanelTest {
 protected:
  void SetUp() override {
    SidePanelTest::SetUp();
    // The kind's number is part of its value: 103 is kind 3 this year, -203 the same kind last
    // year. The totals start at 3000000000, beyond a signed 32-bit number, so a narrowing on the
    // way to the label would show.
    for (int Kind = 0; Kind < MoneyKindCount; ++Kind) {
      State.YearByKind[Kind] = 100 + Kind;
      State.LastYearByKind[Kind] = -200 - Kind;
      State.TotalByKind[Kind] = 3000000000LL + Kind;
    }
    State.YearBalance = 11;
    State.LastYearBalance = -22;
  }
  // The bank's tab shown for a farm of these figures, with Amount typed into its field.
  void OpenBank(int64_t Money, int64_t Debt, int64_t CompanyValue, int Amount) {
    // The figures must be in State before the rebuild, which sets up the bank's buttons from them.
    // The amount is typed last, into the tab as rebuilt.
    State.Money = Money;
    State.Debt = Debt;
    State.CompanyValue = CompanyValue;
    Rebuild(3);
    Form->SpinEdit2.UserSetValue(Amount);
  }
  // "caption | kind 0 .. kind 7 | total".
  std::string Statement() {
    std::string Text = Form->GroupBox5.Caption() + " |";
    // The labels are numbered in the order of the kinds, 45 for kind 0 up to 52 for kind 7, so
    // they can be fetched by name.
    for (int N = 45; N <= 52; ++N) Text += " " + Form->FindComponentAs<TLabel>("Label" + std::to_string(N))->Caption();
    return Text + " | " + Form->Label53.Caption();
  }
  // Labels 64 to 74 are the rows for standards 0 to 10. The suffix " bold" marks the row of the
  // farm's own standard, so one comparison covers both the limits and the choice of row.
  std::vector<std::string> LevelLabels() {
    std::vector<std::string> Labels;
    for (int N = 64; N <= 74; ++N) {
      const TLabel& Label = *Form->FindComponentAs<TLabel>("Label" + std::to_string(N));
      Labels.push_back(Label.Caption() + (Label.Font().Bold ? " bold" : ""));
    }
    return Labels;
  }
};

TEST_F(MoneyTabTest, StatementsByView) {
  // In a later year the last year's view is offered; the next test covers the first year, where
  // its button is disabled.
  State.Year = 2;
  Rebuild(3);
  EXPECT_TRUE(Form->GroupBox5.Visible());
  EXPECT_EQ(Statement(), "Stav peněz tento rok: | 100Kč 101Kč 102Kč 103Kč 104Kč 105Kč 106Kč 107Kč | 11Kč");
  Form->SpeedButton10.Click();
  EXPECT_EQ(Statement(),
            "Stav peněz minulý rok: | -200Kč -201Kč -202Kč -203Kč -204Kč -205Kč -206Kč -207Kč | -22Kč");
  Form->SpeedButton11.Click();
  // The whole game's total is the cash, not the sum of the kinds.
  EXPECT_EQ(Statement(),
            "Stav peněz za celou dobu: | 3000000000Kč 3000000001Kč 3000000002Kč 3000000003Kč 3000000004Kč "
            "3000000005Kč 3000000006Kč 3000000007Kč | 100000Kč");
  // A click on the view on show keeps it.
  Form->SpeedButton11.Click();
  EXPECT_TRUE(Form->SpeedButton11.Down());
  EXPECT_TRUE(Form->GroupBox5.Visible());
  EXPECT_EQ(NewLogTexts().back(), "Přepnuto na stav peněz za celou hru");
}

TEST_F(MoneyTabTest, LastYearInYearOneIsOfferedNotAndShowsZeros) {
  State.LastYearByKind.Fill(0);
  State.LastYearBalance = 0;
  Rebuild(3);
  EXPECT_FALSE(Form->SpeedButton10.Enabled());
  // The handler is called directly because the button is disabled, so the statement can still be
  // checked for zeros.
  Form->SpeedButton10Click(&Form->SpeedButton10);
  EXPECT_EQ(Statement(), "Stav peněz minulý rok: | 0Kč 0Kč 0Kč 0Kč 0Kč 0Kč 0Kč 0Kč | 0Kč");
}

TEST_F(MoneyTabTest, LivingStandardTableAtTwoPriceLevels) {
  // Worth is company value plus cash minus debt: 400000 + 150000 - 50000 = 500000. It equals the
  // limit printed in row 3, and that row is still the one marked.
  State.CompanyValue = 400000;
  State.Money = 150000;
  State.Debt = 50000;  // worth 500000: level 3 at 100, level 1 at 500
  Rebuild(3);
  Form->SpeedButton12.Click();
  EXPECT_FALSE(Form->GroupBox5.Visible());
  EXPECT_TRUE(Form->GroupBox7.Visible());
  EXPECT_EQ(Form->Label62.Caption(), "500000Kč");
  EXPECT_EQ(LevelLabels(), (std::vector<std::string>{
                               "0: hodnota<10000", "1: hodnota<50000", "2: hodnota<200000", "3: hodnota<500000 bold",
                               "4: hodnota<1000000", "5: hodnota<5000000", "6: hodnota<10000000", "7: hodnota<50000000",
                               "8: hodnota<100000000", "9: hodnota<500000000", "10: hodnota>500000000"}));
  // The limits scale with PriceIndex / 100, so they are now five times higher. The same 500000
  // lies between 250000 and 1000000 and marks row 2. A repeated click on the button redraws the
  // table. The top limit becomes 2500000000, which needs more than a signed 32-bit number.
  State.PriceIndex = 500;
  Form->SpeedButton12.Click();
  EXPECT_EQ(LevelLabels(), (std::vector<std::string>{
                               "0: hodnota<50000", "1: hodnota<250000", "2: hodnota<1000000 bold", "3: hodnota<2500000",
                               "4: hodnota<5000000", "5: hodnota<25000000", "6: hodnota<50000000", "7: hodnota<250000000",
                               "8: hodnota<500000000", "9: hodnota<2500000000", "10: hodnota>2500000000"}));
}

// Button is the number of the SpeedButton: 13 borrows and 14 repays the typed Amount, 15 borrows
// the most possible and 16 repays what the cash allows. The last two ignore Amount.
struct TBankCase {
  const char* Name;
  int Button;
  int Amount;
  int64_t Money, Debt, CompanyValue;
  int64_t MoneyAfter, DebtAfter;
  const char* Log;
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const TBankCase& Case, std::ostream* Out) { *Out << Case.Name; }

class BankTest : public MoneyTabTest, public testing::WithParamInterface<TBankCase> {};

TEST_P(BankTest, MovesDebtAndCash) {
  const TBankCase& Case = GetParam();
  OpenBank(Case.Money, Case.Debt, Case.CompanyValue, Case.Amount);
  NewLogTexts();
  ASSERT_TRUE(Form->SpeedButton(Case.Button)->Enabled());
  Form->SpeedButton(Case.Button)->Click();
  EXPECT_EQ(State.Money, Case.MoneyAfter);
  EXPECT_EQ(State.Debt, Case.DebtAfter);
  // A loan or repayment is also booked under mkOther, which SetUp started at 3000000007. Borrowing
  // 5000 adds 5000 there; repaying 50000 takes 50000 off.
  EXPECT_EQ(State.TotalByKind[mkOther] - 3000000007LL, Case.MoneyAfter - Case.Money);
  EXPECT_EQ(NewLogTexts().front(), Case.Log);
  EXPECT_EQ(Form->Label56.Caption(), std::to_string(Case.DebtAfter) + "Kč");  // the panel was refreshed
}

// Debt may rise up to the company value: with 100000 owed of 400000, the most is 300000 more.
// Repaying everything pays the smaller of cash and debt, so 30000 against 50000 leaves 20000 owed,
// yet logs the same line as a full repayment.
INSTANTIATE_TEST_SUITE_P(
    Commands, BankTest,
    testing::Values(TBankCase{"Borrow", 13, 5000, 1000, 0, 400000, 6000, 5000, "Půjčeno 5000 Kč"},
                    TBankCase{"Repay", 14, 5000, 30000, 10000, 400000, 25000, 5000, "Vráceno 5000 Kč"},
                    TBankCase{"BorrowTheMost", 15, 1000, 0, 100000, 400000, 300000, 400000,
                              "Půjčeno maximum peněz - 300000 Kč"},
                    TBankCase{"RepayAllWithTooLittle", 16, 1000, 30000, 50000, 400000, 0, 20000, "Zaplaceny všechny dluhy"},
                    TBankCase{"RepayAllWithEnough", 16, 1000, 80000, 50000, 400000, 30000, 0, "Zaplaceny všechny dluhy"}),
    [](const testing::TestParamInfo<TBankCase>& Info) { return Info.param.Name; });

struct TStaleCase {
  const char* Name;
  int Button;
  int Amount;
  int64_t Money, Debt, CompanyValue;
};

class StaleBankButtonTest : public MoneyTabTest, public testing::WithParamInterface<TStaleCase> {};

// A button still enabled from a state that has changed since (the windows outlive a game): the
// command checks what the bank allows, books nothing and the buttons show it again. A repayment
// above the debt used to leave a negative debt that no save could be loaded with.
TEST_P(StaleBankButtonTest, BooksNothing) {
  const TStaleCase& Case = GetParam();
  OpenBank(Case.Money, Case.Debt, Case.CompanyValue, Case.Amount);
  // Forces the button on, whatever the rebuild decided for these figures, so that the click
  // reaches the command's own check.
  Form->SpeedButton(Case.Button)->SetEnabled(true);
  NewLogTexts();
  Form->SpeedButton(Case.Button)->Click();
  EXPECT_EQ(State.Money, Case.Money);
  EXPECT_EQ(State.Debt, Case.Debt);
  EXPECT_EQ(NewLogTexts(), std::vector<std::string>{});
  EXPECT_FALSE(Form->SpeedButton(Case.Button)->Enabled());
}

// The cases break one condition at a time: 398000 + 5000 passes the credit of 400000, 3000 is
// above a debt of 1287, and 3000 is above a cash of 2000. The last three leave nothing to borrow,
// nothing owed or nothing to pay with.
INSTANTIATE_TEST_SUITE_P(
    Commands, StaleBankButtonTest,
    testing::Values(TStaleCase{"BorrowAboveTheCredit", 13, 5000, 1000, 398000, 400000},
                    TStaleCase{"RepayAboveTheDebt", 14, 3000, 30000, 1287, 400000},
                    TStaleCase{"RepayAboveTheCash", 14, 3000, 2000, 10000, 400000},
                    TStaleCase{"BorrowTheMostWithNoCredit", 15, 1000, 1000, 400000, 400000},
                    TStaleCase{"RepayAllWithNoDebt", 16, 1000, 30000, 0, 400000},
                    TStaleCase{"RepayAllWithNoCash", 16, 1000, 0, 5000, 400000}),
    [](const testing::TestParamInfo<TStaleCase>& Info) { return Info.param.Name; });

}  // namespace
