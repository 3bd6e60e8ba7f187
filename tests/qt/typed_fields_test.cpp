// Every number field and name field of the game driven through its real widget, as a player types
// into it: after each input the game's control holds the text on the screen, and its handler has
// done what the rules say with that text (also an empty one, or one below the field's least).
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <string>

#include "game_windows.h"
#include "state/game_state.h"
#include "state/kinds.h"

namespace {

enum class TInput { Type, Empty, Paste, Up, Down };

struct TFieldCase {
  const char* Field;
  TInput Input;
  const char* Text;  // typed or pasted
  const char* TextAfter;
  const char* Effect;
};

void PrintTo(const TFieldCase& Case, std::ostream* Out) {
  *Out << Case.Field << " '" << Case.Text << "' (" << static_cast<int>(Case.Input) << ")";
}

const char* OnOff(bool On) { return On ? "on" : "off"; }

// One field of the game made ready on its tab: the control, its widget and what its handler shows.
struct TOpenField {
  std::function<std::string()> ModelText;
  QWidget* Widget = nullptr;
  std::function<std::string()> Effect;
};

class TypedFieldTest : public QtGameWindowsTest, public testing::WithParamInterface<TFieldCase> {
 protected:
  TOpenField Number(TSpinEdit& Field, std::function<std::string()> Effect) {
    return {[&Field] { return Field.Text(); }, WidgetOf(Main, Field), std::move(Effect)};
  }
  TOpenField Name(TForm& Window, TEdit& Field, std::function<std::string()> Effect) {
    return {[&Field] { return Field.Text(); }, WidgetOf(Window, Field), std::move(Effect)};
  }
  // A page of the second window shown as its caller leaves it (without the modal loop).
  void ShowSecondPage(TGroupBox& Page) {
    for (int N = 1; N <= 4; ++N) Second.GroupBox(N)->SetVisible(Second.GroupBox(N) == &Page);
    Second.Show();
  }

  TOpenField Open(const std::string& Field) {
    if (Field == "animal count") {
      AddWorkingBuilding(bkCowBarn, 4);
      State.CowFemales[3] = 2;
      Rebuild(0);
      return Number(Main.SpinEdit1, [this] {
        return std::string("buy ") + OnOff(Main.SpeedButton13.Enabled()) + ", kill " + OnOff(Main.SpeedButton14.Enabled());
      });
    }
    if (Field == "staff count") {
      State.EmployeeCount[ekWorker] = 3;
      State.FreeWorkUnits[ekWorker] = 15;
      Rebuild(4);
      return Number(Main.SpinEdit1, [this] { return std::string("fire ") + OnOff(Main.SpeedButton14.Enabled()); });
    }
    if (Field == "bank") {
      State.CompanyValue = 60000;
      State.Debt = 10000;
      State.Money = 8000;
      Rebuild(3);
      return Number(Main.SpinEdit2, [this] {
        return std::string("borrow ") + OnOff(Main.SpeedButton13.Enabled()) + ", repay " +
               OnOff(Main.SpeedButton14.Enabled());
      });
    }
    if (Field == "wage") {
      State.EmployeeCount[ekWorker] = 3;
      State.EmployeeWage[ekWorker] = 4000;
      Rebuild(4);
      return Number(Main.SpinEdit3, [this] {
        return "wage " + std::to_string(State.EmployeeWage[ekWorker]) + ", total " + Main.Label84.Caption();
      });
    }
    if (Field == "supply") {
      AddWorkingBuilding(bkPowerStation, 10);
      State.ElectricitySupply = 4;
      Rebuild(1);
      Main.RadioGroup1.UserSelect(0);
      return Number(Main.SpinEdit5, [this] {
        return "supply " + std::to_string(State.ElectricitySupply) + ", pays " + Main.Label101.Caption();
      });
    }
    if (Field == "food") {
      State.FoodBuyPrice = 10;
      State.FoodSellPrice = 6;
      State.Food = 1000;
      State.Money = 20000;
      Rebuild(5);
      Main.SpeedButton13.Click();  // the food box
      return Number(Main.SpinEdit6, [this] {
        return std::string("buy ") + OnOff(Main.Button2.Enabled()) + ", sell " + OnOff(Main.Button3.Enabled()) + ", " +
               Main.Button2.Hint();
      });
    }
    if (Field == "donation") {
      Rebuild(5);
      return Number(Main.SpinEdit4, [this] {
        // The field itself does nothing; "Darovat peníze" reads it.
        const int64_t Before = State.Money;
        NewLogTexts();
        Main.SpeedButton11.Click();
        const std::vector<std::string> Log = NewLogTexts();
        return "donated " + std::to_string(Before - State.Money) + ", field " + Main.SpinEdit4.Text() + ", log " +
               (Log.empty() ? "-" : Log.front());
      });
    }
    if (Field == "child name") {
      Rebuild(2);
      Main.GroupBox11.Show();
      return Name(Main, Main.Edit1, [this] { return std::string("OK ") + OnOff(Main.Button1.Enabled()); });
    }
    if (Field == "position name") {
      // As "Uložit" leaves it: the first saved position offered, its name checked.
      Second.Edit3.SetText("Jaro");
      Second.Edit3Change(&Second.Edit3);
      ShowSecondPage(Second.GroupBox3);
      return Name(Second, Second.Edit3, [this] { return std::string("OK ") + OnOff(Second.Button8.Enabled()); });
    }
    if (Field == "player name" || Field == "company name") {
      ShowSecondPage(Second.GroupBox2);
      TEdit& Edit = Field == "player name" ? Second.Edit1 : Second.Edit2;
      return Name(Second, Edit, [] { return std::string("-"); });  // read when the choice is confirmed
    }
    ADD_FAILURE() << "no field " << Field;
    return {};
  }
};

TEST_P(TypedFieldTest, TheGameHoldsWhatTheScreenShowsAndItsHandlerActsOnIt) {
  const TFieldCase& Case = GetParam();
  const TOpenField Field = Open(Case.Field);
  ASSERT_NE(Field.Widget, nullptr);
  ASSERT_NE(TextLineOf(Field.Widget), nullptr);
  switch (Case.Input) {
    case TInput::Type: SelectAllAndType(Field.Widget, Case.Text); break;
    case TInput::Empty: SelectAllAndDelete(Field.Widget); break;
    case TInput::Paste: SelectAllAndPaste(Field.Widget, Case.Text); break;
    case TInput::Up: QTest::keyClick(Field.Widget, Qt::Key_Up); break;
    case TInput::Down: QTest::keyClick(Field.Widget, Qt::Key_Down); break;
  }
  EXPECT_EQ(TextLineOf(Field.Widget)->text().toStdString(), Case.TextAfter);
  EXPECT_EQ(Field.ModelText(), Case.TextAfter);
  EXPECT_EQ(Field.Effect(), Case.Effect);
  EXPECT_EQ(TextLineOf(Field.Widget)->text().toStdString(), Field.ModelText()) << "after the handler";
}

INSTANTIATE_TEST_SUITE_P(
    EveryField, TypedFieldTest,
    testing::Values(
        // Count of animals to buy or kill: 4 free places, 2 cows, a female for 1000.
        TFieldCase{"animal count", TInput::Type, "2", "2", "buy on, kill on"},
        TFieldCase{"animal count", TInput::Type, "5", "5", "buy off, kill off"},
        TFieldCase{"animal count", TInput::Type, "-3", "3", "buy on, kill off"},  // no minus in this field
        TFieldCase{"animal count", TInput::Empty, "", "", "buy on, kill on"},       // reads 0: all there is
        TFieldCase{"animal count", TInput::Paste, "4", "4", "buy on, kill off"},
        TFieldCase{"animal count", TInput::Up, "", "1", "buy on, kill on"},
        // Count of staff to hire or fire: 3 free workers; at least 1.
        TFieldCase{"staff count", TInput::Type, "4", "4", "fire off"},
        TFieldCase{"staff count", TInput::Type, "0", "1", "fire on"},
        TFieldCase{"staff count", TInput::Empty, "", "", "fire off"},
        TFieldCase{"staff count", TInput::Paste, "3", "3", "fire on"},
        TFieldCase{"staff count", TInput::Down, "", "1", "fire on"},
        // Bank: 50000 of credit left, 8000 in cash, 10000 owed.
        TFieldCase{"bank", TInput::Type, "50000", "50000", "borrow on, repay off"},
        TFieldCase{"bank", TInput::Type, "51000", "51000", "borrow off, repay off"},
        TFieldCase{"bank", TInput::Type, "500", "500", "borrow off, repay off"},
        TFieldCase{"bank", TInput::Empty, "", "", "borrow off, repay off"},
        TFieldCase{"bank", TInput::Paste, "8000", "8000", "borrow on, repay on"},
        TFieldCase{"bank", TInput::Up, "", "2000", "borrow on, repay on"},
        // Wage of the 3 workers shown, 4000 each; a text below 1000 is no wage.
        TFieldCase{"wage", TInput::Type, "2500", "2500", "wage 2500, total 7500Kč"},
        TFieldCase{"wage", TInput::Type, "500", "500", "wage 4000, total 12000Kč"},
        TFieldCase{"wage", TInput::Empty, "", "", "wage 4000, total 12000Kč"},
        TFieldCase{"wage", TInput::Paste, "3000", "3000", "wage 3000, total 9000Kč"},
        TFieldCase{"wage", TInput::Up, "", "4100", "wage 4100, total 12300Kč"},
        // Electricity bought, 4 units now, 10 free in the station; 750 a unit.
        TFieldCase{"supply", TInput::Type, "6", "6", "supply 6, pays 4500Kč"},
        TFieldCase{"supply", TInput::Type, "-2", "2", "supply 2, pays 1500Kč"},
        TFieldCase{"supply", TInput::Empty, "", "0", "supply 0, pays 0Kč"},
        TFieldCase{"supply", TInput::Paste, "5", "5", "supply 5, pays 3750Kč"},
        TFieldCase{"supply", TInput::Down, "", "3", "supply 3, pays 2250Kč"},
        // Food: 1000 in stock, 20000 in cash, bought at 10; the box offers 1000.
        TFieldCase{"food", TInput::Type, "500", "500", "buy on, sell on, Nakoupit jídlo za 5000Kč"},
        TFieldCase{"food", TInput::Type, "50", "50", "buy off, sell off, Nakoupit jídlo za 10000Kč"},
        TFieldCase{"food", TInput::Type, "2001", "2001", "buy off, sell off, Nakoupit jídlo za 20010Kč"},
        TFieldCase{"food", TInput::Empty, "", "", "buy off, sell off, Nakoupit jídlo za 10000Kč"},
        TFieldCase{"food", TInput::Paste, "100", "100", "buy on, sell on, Nakoupit jídlo za 1000Kč"},
        TFieldCase{"food", TInput::Up, "", "1100", "buy on, sell off, Nakoupit jídlo za 11000Kč"},
        // Donation to the village: read when "Darovat peníze" is clicked; below 1000 only resets it.
        TFieldCase{"donation", TInput::Type, "999", "999", "donated 0, field 1000, log -"},
        TFieldCase{"donation", TInput::Type, "50000", "50000",
                   "donated 50000, field 50000, log Darovány peníze uskupení: 50000 Kč"},
        TFieldCase{"donation", TInput::Empty, "", "", "donated 0, field 1000, log -"},
        TFieldCase{"donation", TInput::Paste, "20000", "20000",
                   "donated 20000, field 20000, log Darovány peníze uskupení: 20000 Kč"},
        TFieldCase{"donation", TInput::Up, "", "2000", "donated 2000, field 2000, log Darovány peníze uskupení: 2000 Kč"},
        // Names: the newborn's (not empty), the position's (a valid folder name), the player's.
        TFieldCase{"child name", TInput::Type, "Ema", "Ema", "OK on"},
        TFieldCase{"child name", TInput::Empty, "", "", "OK off"},
        TFieldCase{"child name", TInput::Paste, "Vojta", "Vojta", "OK on"},
        TFieldCase{"position name", TInput::Type, "Jaro", "Jaro", "OK on"},
        TFieldCase{"position name", TInput::Type, "a?b", "a?b", "OK off"},
        TFieldCase{"position name", TInput::Empty, "", "", "OK off"},
        TFieldCase{"position name", TInput::Paste, "workdir", "workdir", "OK off"},
        TFieldCase{"position name", TInput::Paste, "Workdir2", "Workdir2", "OK on"},
        TFieldCase{"player name", TInput::Type, "Honza", "Honza", "-"},
        TFieldCase{"player name", TInput::Paste, "Žofie", "Žofie", "-"},
        TFieldCase{"company name", TInput::Type, "Farma", "Farma", "-"},
        TFieldCase{"company name", TInput::Empty, "", "", "-"}));

}  // namespace
