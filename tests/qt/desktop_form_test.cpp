// The game's windows as a player meets them on a desktop: what each frame asks of the window
// manager, the focus and its selection, Tab through a page, Return and Escape, the keyboard on the
// combo box and the tabs, and the findings of play-testing replayed through the widgets.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game_windows.h"
#include "platform/host.h"
#include "qt/form_window.h"
#include "qt_test_app.h"
#include "state/config.h"
#include "state/game_state.h"

namespace {

using Names = std::vector<std::string>;

// Tests act on the Qt widgets and then read the result from the forms, the game state, the log or
// the disk, so that each one covers the path from a key or click to its effect.
class DesktopFormTest : public QtGameWindowsTest {
 protected:
  QWidget* WindowOf(TForm& Form) { return Windows.Attach(Form).Window(); }
  QWidget* TabStrip() { return Windows.Attach(Main).MirrorOf(&Main.TabControl1)->TabStops().front(); }
  // A page of the second window shown as its caller leaves it, active, without the modal loop.
  void ShowSecondPage(int Page) {
    // Exactly one of the four group boxes is left visible, and this is settled before Show.
    for (int N = 1; N <= 4; ++N) Second.GroupBox(N)->SetVisible(N == Page);
    Second.Show();
    QWidget* Window = WindowOf(Second);
    Window->activateWindow();
    // Keys are sent to QApplication::focusWidget(), which is null while no window is active, so
    // the activation is waited for, up to two seconds.
    ASSERT_TRUE(WaitUntil([Window] { return Window->isActiveWindow(); }, 2000));
  }
  // The control of the second window whose widget (or a widget inside it) has the focus.
  std::string FocusedControl() {
    QWidget* Focus = QApplication::focusWidget();
    for (TComponent* Owned : Second.Components()) {
      auto* Control = dynamic_cast<TControl*>(Owned);
      QWidget* Widget = Control ? WidgetOf(Second, *Control) : nullptr;
      // Controls that hold others are skipped, since a group box is also an ancestor of the
      // focused widget and would be named in place of the control inside it. The ancestor test is
      // for controls built of several widgets: a focused radio button counts as its RadioGroup1.
      if (Widget && Focus && Control->Controls().empty() && (Widget == Focus || Widget->isAncestorOf(Focus)))
        return Control->Name();
    }
    return "?";
  }
  // Runs Script once the modal page it waits for is open and active.
  void WhenPageOpens(std::function<void()> Script) {
    // To be called before the call that opens the page, because a modal call does not return while
    // the page is open. The timer then fires from the page's own event loop every 5 ms until the
    // page is active. Script has to close the page, or the modal call goes on waiting.
    auto* Player = new QTimer;
    QObject::connect(Player, &QTimer::timeout, [this, Player, Script] {
      QWidget* Page = Windows.Find(Second) ? Windows.Find(Second)->Window() : nullptr;
      if (!Page || !Page->isActiveWindow()) return;
      // Stopped before Script runs, as deleteLater takes effect only back in an event loop, and
      // events handled during Script could otherwise start it a second time.
      Player->stop();
      Player->deleteLater();
      Script();
    });
    Player->start(5);
  }
};

TEST_F(DesktopFormTest, EachFrameAsksForTheButtonsItsFormHas) {
  Second.GroupBox4.Show();
  Second.Show();
  const QWidget* MainWindow = WindowOf(Main);
  const QWidget* SecondWindow = WindowOf(Second);

  const Qt::WindowFlags MainFlags = MainWindow->windowFlags();
  // The mask separates the window type from the hint bits stored in the same value.
  EXPECT_EQ(MainFlags & Qt::WindowType_Mask, Qt::Window);
  EXPECT_TRUE(MainFlags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(MainFlags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(MainFlags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(MainWindow->minimumSize(), MainWindow->maximumSize()) << "a fixed size";

  const Qt::WindowFlags SecondFlags = SecondWindow->windowFlags();
  EXPECT_EQ(SecondFlags & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(SecondFlags & Qt::WindowTitleHint);
  EXPECT_FALSE(SecondFlags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(SecondFlags & Qt::WindowStaysOnTopHint) << "above the main window only, not above other programs";
  // The native window handle is null until the window has been created, and the next line needs
  // it.
  ASSERT_NE(SecondWindow->windowHandle(), nullptr);
  // The transient parent is what tells the window manager to keep this window above the main one.
  EXPECT_EQ(SecondWindow->windowHandle()->transientParent(), MainWindow->windowHandle());
}

TEST_F(DesktopFormTest, TheSecondWindowIgnoresACloseRequestAndTheMainOneAsksFirstInAGame) {
  ShowSecondPage(4);
  WindowOf(Second)->close();
  EXPECT_TRUE(Second.Visible());
  // Both sides are checked, since the widget could be hidden while the form still counts itself
  // visible, or the other way round.
  EXPECT_TRUE(WindowOf(Second)->isVisible());
  Second.Hide();

  WindowOf(Main)->close();  // the close box; the question is answered no
  EXPECT_EQ(QtHost.Boxes, Names{"Konec: Opravdu chcete ukončit hru?"});
  EXPECT_TRUE(Main.Visible());
  EXPECT_FALSE(Application->Terminated());
}

TEST_F(DesktopFormTest, AFieldFocusedByTheKeyboardSelectsItsTextAndAClickPlacesTheCaret) {
  Rebuild(3);
  QWidget* Bank = WidgetOf(Main, Main.SpinEdit2);
  QLineEdit* Line = TextLineOf(Bank);
  QWidget* Before = TabStrip();  // the stop before the bank's field on this tab
  Before->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_TRUE(Bank->hasFocus());
  // The selection is what makes typing replace the amount: the field becomes 7000, not 10007000.
  EXPECT_EQ(Line->selectedText(), QString("1000"));
  QTest::keyClicks(Bank, "7000");
  EXPECT_EQ(Main.SpinEdit2.Text(), "7000");

  // The focus is moved away first, so that the click has to bring it back and the mouse, not Tab,
  // is the reason for it.
  Before->setFocus(Qt::OtherFocusReason);
  // Two pixels from the left edge lies before the first digit, hence caret position 0 below.
  QTest::mouseClick(Line, Qt::LeftButton, Qt::NoModifier, QPoint(2, Line->height() / 2));
  ASSERT_TRUE(Bank->hasFocus());
  EXPECT_FALSE(Line->hasSelectedText());
  EXPECT_EQ(Line->cursorPosition(), 0);
}

// Order holds control names, and its first one is where the walk starts.
struct TTabCase {
  int Page;
  Names Order;
};

// The parameter comes through WithParamInterface because the base fixture is not a parameterized
// one.
class TabOrderTest : public DesktopFormTest, public testing::WithParamInterface<TTabCase> {};

TEST_P(TabOrderTest, TabGoesThroughThePageInTheOrderOfItsControls) {
  ShowSecondPage(GetParam().Page);
  const Names& Order = GetParam().Order;
  WidgetOf(Second, *Second.FindComponentAs<TControl>(Order.front()))->setFocus(Qt::OtherFocusReason);
  Names Visited{FocusedControl()};
  // One Tab for each name brings the focus back to the start: page 3 has five names, so five
  // presses give six visits, the last of them ListBox3 again. An extra or missing stop shifts the
  // list and fails the comparison.
  for (size_t Step = 0; Step < Order.size(); ++Step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Visited.push_back(FocusedControl());
  }
  Names Expected = Order;
  Expected.push_back(Order.front());  // and round again
  EXPECT_EQ(Visited, Expected);
}

// The order is not that of the numbers in the names: on page 3 Button10 comes before Button9.
INSTANTIATE_TEST_SUITE_P(
    Pages, TabOrderTest,
    testing::Values(TTabCase{2, {"Edit1", "Edit2", "ComboBox1", "Button3", "Button4", "Button5"}},
                    TTabCase{3, {"ListBox3", "Edit3", "Button8", "Button10", "Button9"}},
                    // The radio group is one stop, at its chosen item.
                    TTabCase{4, {"CheckBox1", "CheckBox2", "CheckBox3", "RadioGroup1", "Button6", "Button7"}}));

// Each key on a fresh window: the offscreen platform does not hand the activation back to a
// window shown again after it was hidden while active.
TEST_F(DesktopFormTest, EscapePressesTheCancelButton) {
  ShowSecondPage(4);
  // The focus is on a check box and not on a button, so the key has to find its way to the cancel
  // button by itself.
  WidgetOf(Second, Second.CheckBox1)->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(NewLogTexts(), Names{"Nastavení nebylo uloženo"});
  EXPECT_FALSE(Second.Visible());
  EXPECT_FALSE(std::filesystem::exists(Folder.Path() / "config.sav"));
}

TEST_F(DesktopFormTest, ReturnPressesTheDefaultButton) {
  // Set before the page is shown, so that the default button has a choice to store: the checked
  // box must arrive in Config as PlayMusic 1.
  Second.CheckBox3.SetChecked(true);
  ShowSecondPage(4);
  WidgetOf(Second, Second.CheckBox1)->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(Second.Visible());
  EXPECT_TRUE(std::filesystem::exists(Folder.Path() / "config.sav"));
  EXPECT_EQ(Config.PlayMusic, 1);
}

TEST_F(DesktopFormTest, TheComboBoxOpensByKeyboardAndTakesTheItemChosenThere) {
  ShowSecondPage(2);
  // The cast is unchecked and relies on ComboBox1 being shown by a QComboBox.
  auto* Combo = static_cast<QComboBox*>(WidgetOf(Second, Second.ComboBox1));
  Combo->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Combo, Qt::Key_F4);  // a function key that runs no action of this window
  ASSERT_TRUE(WaitUntil([Combo] { return Combo->view()->isVisible(); }, 2000));
  // The open list is a widget of its own, so the keys go to the view and not to the combo box.
  QTest::keyClick(Combo->view(), Qt::Key_Down);
  QTest::keyClick(Combo->view(), Qt::Key_Return);
  EXPECT_TRUE(WaitUntil([Combo] { return !Combo->view()->isVisible(); }, 2000));
  EXPECT_EQ(Second.ComboBox1.ItemIndex(), 1);

  // Alt with Down is the second way to open the list. Escape would hide the whole page if it got
  // past the list, as it does when a check box has the focus.
  QTest::keyClick(Combo, Qt::Key_Down, Qt::AltModifier);
  EXPECT_TRUE(WaitUntil([Combo] { return Combo->view()->isVisible(); }, 2000));
  QTest::keyClick(Combo->view(), Qt::Key_Escape);
  EXPECT_TRUE(Second.Visible()) << "Escape closes the list, not the page";
}

TEST_F(DesktopFormTest, TheArrowsChooseWithinARadioGroup) {
  Second.RadioGroup1.SetItemIndex(2);
  ShowSecondPage(4);
  const auto Buttons = WidgetOf(Second, Second.RadioGroup1)->findChildren<QAbstractButton*>();
  // The count is asserted because the lines below index the buttons up to 2.
  ASSERT_EQ(Buttons.size(), 3);
  Buttons[2]->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Buttons[2], Qt::Key_Up);
  EXPECT_EQ(Second.RadioGroup1.ItemIndex(), 1);
  // The focus moves along with the choice, so the next Up is sent to this button: the index goes
  // 2, 1, 0.
  EXPECT_TRUE(Buttons[1]->hasFocus());
  QTest::keyClick(Buttons[1], Qt::Key_Up);
  EXPECT_EQ(Second.RadioGroup1.ItemIndex(), 0);
}

TEST_F(DesktopFormTest, TheArrowsStepThroughTheTabsOfTheSidePanel) {
  Rebuild(3);
  QWidget* Strip = TabStrip();
  Strip->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Strip, Qt::Key_Right);
  EXPECT_EQ(Main.TabControl1.TabIndex(), 4);
  EXPECT_EQ(Main.GroupBox8.Visible(), true) << "the staff tab is built";
  // Two steps back from tab 4 pass the starting tab 3 and end on 2, so both directions are
  // covered.
  QTest::keyClick(Strip, Qt::Key_Left);
  QTest::keyClick(Strip, Qt::Key_Left);
  EXPECT_EQ(Main.TabControl1.TabIndex(), 2);
}

TEST_F(DesktopFormTest, TheBankLendsWhatItsFieldShows) {
  State.CompanyValue = 60000;
  // With no money at the start, the 5000 found below can only come from the loan.
  State.Money = 0;
  Rebuild(3);
  QWidget* Bank = WidgetOf(Main, Main.SpinEdit2);
  SelectAllAndType(Bank, "7000");
  // The second amount replaces the first, so a loan of 7000 would mean that the button used an
  // outdated value.
  SelectAllAndType(Bank, "5000");
  // Read and dropped, so that the first text read after the click belongs to the loan.
  NewLogTexts();
  QTest::mouseClick(WidgetOf(Main, Main.SpeedButton13), Qt::LeftButton);
  EXPECT_EQ(State.Debt, 5000);
  EXPECT_EQ(State.Money, 5000);
  EXPECT_EQ(TextLineOf(Bank)->text(), QString("5000"));
  const Names Log = NewLogTexts();
  ASSERT_FALSE(Log.empty());
  EXPECT_EQ(Log.front(), "Půjčeno 5000 Kč");
}

TEST_F(DesktopFormTest, TheSavePagesTypedNameReplacesTheOfferedOne) {
  Folder.MakeFolders("Save/Workdir");
  Folder.MakeFolders("Save/audit");
  Folder.WriteRaw("Save/Workdir/Mapa1.sav", std::string(192, '\0'));
  // Set up before A3Execute, which opens the page; the checks after that call run once the click
  // on Button8 has ended it.
  WhenPageOpens([this] {
    QWidget* Name = WidgetOf(Second, Second.Edit3);
    ASSERT_TRUE(Name->hasFocus());
    EXPECT_EQ(TextLineOf(Name)->selectedText(), QString("audit")) << "offered and selected";
    QTest::keyClicks(Name, "audit2");
    QTest::mouseClick(WidgetOf(Second, Second.Button8), Qt::LeftButton);
  });
  Main.A3Execute(&Main.A3);
  EXPECT_EQ(Second.Edit3.Text(), "audit2");
  // The working file was written as Mapa1.sav but the saved one is looked for as mapa1.sav, and on
  // Linux this check does tell the letter case apart.
  EXPECT_TRUE(std::filesystem::exists(Folder.Path() / "Save/audit2/mapa1.sav"));
  // This folder would appear if the typed name were added to the offered one instead of replacing
  // it.
  EXPECT_FALSE(std::filesystem::exists(Folder.Path() / "Save/auditaudit2"));
}

}  // namespace
