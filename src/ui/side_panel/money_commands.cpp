// The money tab's commands: the three money statements, the living-standard table and the bank.
// The bank buttons are enabled only for amounts the bank allows; each command checks the same
// rule again, since a button may be left enabled from a state that has changed since.
#include <array>
#include <string>

#include "platform/rtl.h"
#include "state/economy/bank.h"
#include "state/economy/living_standard.h"
#include "state/economy/money.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "ui/main_window/form1.h"
#include "ui/screen.h"
#include "ui/side_panel/tabs/commands.h"

namespace {

using TByKind = decltype(TGameState::YearByKind);

// Describes a statement by pointers to members of the game state, not by values, so one table
// serves for the whole run and the figures are read when the statement is shown.
struct TStatementView {
  const char* Log;
  const char* Caption;
  const TByKind TGameState::*ByKind;
  // The whole game's total is the cash in hand: the kinds leave out the starting money.
  const int64_t TGameState::*Total;
};

// The order follows the buttons: 9, 10 and 11 pick entries 0, 1 and 2.
constexpr std::array<TStatementView, 3> StatementViews{{
    {"Přepnuto na stav peněz za tento rok", "Stav peněz tento rok:", &TGameState::YearByKind, &TGameState::YearBalance},
    {"Přepnuto na stav peněz za minulý rok", "Stav peněz minulý rok:", &TGameState::LastYearByKind,
     &TGameState::LastYearBalance},
    {"Přepnuto na stav peněz za celou hru", "Stav peněz za celou dobu:", &TGameState::TotalByKind, &TGameState::Money},
}};

// Upper bounds of living standards 0..9 in crowns at PriceIndex 1; level 10 lies above the last.
constexpr std::array<int64_t, 10> LevelBounds{100, 500, 2000, 5000, 10000, 50000, 100000, 500000, 1000000, 5000000};
// Level n is shown by Label(64 + n), which makes Label74 the one for level 10.
constexpr int FirstLevelLabel = 64;

// The result is dereferenced at once, so the form must own a label of that number.
TLabel& LabelNamed(TForm1& Form, int N) { return *Form.FindComponentAs<TLabel>("Label" + std::to_string(N)); }

void ShowStatement(TForm1& Form, int View) {
  const TStatementView& Statement = StatementViews[View];
  WriteLog(Statement.Log);
  Form.SpeedButton(9 + View)->SetDown(true);
  Form.GroupBox5.Show();
  Form.GroupBox7.Hide();
  Form.GroupBox5.SetCaption(Statement.Caption);
  const TByKind& ByKind = State.*Statement.ByKind;
  // Kinds fill the labels from 45 upwards and Label53 holds the total, so there is room for eight
  // kinds at most.
  for (int Kind = 0; Kind < MoneyKindCount; ++Kind) LabelNamed(Form, 45 + Kind).SetCaption(IntToStr(ByKind[Kind]) + "Kč");
  Form.Label53.SetCaption(IntToStr(State.*Statement.Total) + "Kč");
}

void ShowLivingStandards(TForm1& Form) {
  WriteLog("Přepnuto na statistiku o životní úrovni");
  Form.SpeedButton12.SetDown(true);
  const int64_t Index = State.PriceIndex;
  // With a PriceIndex of 3, level 2 reads "2: hodnota<6000".
  for (size_t Level = 0; Level < LevelBounds.size(); ++Level)
    LabelNamed(Form, FirstLevelLabel + static_cast<int>(Level))
        .SetCaption(IntToStr(static_cast<int64_t>(Level)) + ": hodnota<" + IntToStr(Index * LevelBounds[Level]));
  Form.Label74.SetCaption("10: hodnota>" + IntToStr(Index * LevelBounds.back()));
  Form.GroupBox5.Hide();
  Form.GroupBox7.Show();
  // All eleven levels lose their bold first; otherwise the level highlighted last time would stay
  // bold beside the present one.
  for (int Level = 0; Level <= 10; ++Level) LabelNamed(Form, FirstLevelLabel + Level).SetFontBold(false);
  // A company value of 50000 with 12000 in cash and 8000 of debt shows 54000.
  Form.Label62.SetCaption(IntToStr(State.CompanyValue + State.Money - State.Debt) + "Kč");
  LabelNamed(Form, FirstLevelLabel + GetLivingStandard()).SetFontBold(true);
}

// Enters the same amount as debt and as mkOther money; the caller supplies the log text, because a
// chosen amount and the maximum are worded differently.
void Borrow(int64_t Amount, const std::string& Log) {
  WriteLog(Log);
  State.Debt += Amount;
  AddMoney(mkOther, Amount);
  RefreshScreen();
}

void Repay(int64_t Amount) {
  WriteLog("Vráceno " + IntToStr(Amount) + " Kč");
  State.Debt -= Amount;
  AddMoney(mkOther, -Amount);
  RefreshScreen();
}

void RepayEverything() {
  WriteLog("Zaplaceny všechny dluhy");
  if (State.Debt <= State.Money) {
    // The payment reads Debt, so it must be booked before Debt is set to zero.
    AddMoney(mkOther, -State.Debt);
    State.Debt = 0;
  } else {
    // Whatever cash there is goes to the bank.
    State.Debt -= State.Money;
    // Debt is lowered first, while State.Money still holds the whole cash: owing 9000 with 4000 in
    // hand leaves a debt of 5000.
    AddMoney(mkOther, -State.Money);
  }
  RefreshScreen();
}

// Whether the bank allows the command of Button for Amount; other buttons are no bank's.
bool BankAllows(int Button, int64_t Amount) {
  switch (Button) {
    case 13: return MayBorrow(Amount);
    case 14: return MayRepay(Amount);
    case 15: return MayBorrowTheMost();
    case 16: return MayRepayEverything();
    default: return true;
  }
}

}  // namespace

void RunMoneyTabButton(TForm1& Form, int Button, TObject*) {
  const int64_t Amount = Form.SpinEdit2.Value();
  if (!BankAllows(Button, Amount)) {
    // A button left enabled: it now shows what the bank allows, and nothing is booked.
    Form.SpinEdit2Change(&Form.SpinEdit2);
    return;
  }
  switch (Button) {
    case 9:
    case 10:
    case 11:
      ShowStatement(Form, Button - 9);
      break;
    case 12:
      ShowLivingStandards(Form);
      break;
    case 13:
      Borrow(Amount, "Půjčeno " + IntToStr(Amount) + " Kč");
      break;
    case 14:
      Repay(Amount);
      break;
    case 15: {
      const int64_t Most = State.CompanyValue - State.Debt;
      Borrow(Most, "Půjčeno maximum peněz - " + IntToStr(Most) + " Kč");
      break;
    }
    case 16:
      RepayEverything();
      break;
    default:
      break;
  }
}
