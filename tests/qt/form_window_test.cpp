/*
 * Tests that a form and its Qt widgets stay in step, in both directions: calls on the form's
 * controls must show in the widgets, and simulated clicks and keys must change the controls and
 * run their handlers. In many tests the controls and handlers are set up first, Window() or Show()
 * brings up the widgets, and WidgetOf fetches the one to inspect or drive. Form, Windows and those
 * helpers come from the shared fixture QtFormTest. Where the window system decides the moment, as
 * with activation, a test polls through WaitUntil instead of checking at once.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QRadioButton>
#include <QContextMenuEvent>
#include "qt/mirror/framed_box.h"
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/files.h"

#include "qt/event_relay.h"
#include "qt/map_view.h"
#include "qt/status_bar.h"
#include "qt/tab_strip.h"
#include "game_windows.h"
#include "qt_test_app.h"
#include "small_form.h"

namespace {

// Searches direct children only, not deeper ones, and returns the first match. The result is null
// when there is no strip, so a caller has to check it before use.
TQtTabStrip* StripOf(QWidget* TabPanel) {
  for (QObject* Child : TabPanel->children())
    if (auto* Strip = dynamic_cast<TQtTabStrip*>(Child)) return Strip;
  return nullptr;
}

TEST_F(QtFormTest, ShownFormGetsCentredWindowOfItsClientSize) {
  // WatchForms stands before Show, so that showing the form is enough to give it a window that
  // Find can return; the test never attaches the form itself.
  Windows.WatchForms();
  Form.CenterOnScreen();
  Form.Show();
  TQtFormMirror* Shown = Windows.Find(Form);
  ASSERT_NE(Shown, nullptr);
  QWidget* Window = Shown->Window();
  EXPECT_TRUE(Window->isVisible());
  EXPECT_EQ(Window->size(), QSize(400, 300));
  const QSize Screen = QGuiApplication::primaryScreen()->geometry().size();
  // Each half is rounded down on its own before the subtraction. A screen 800 wide and a form 401
  // wide give 400 - 200 = 200, while (800 - 401) / 2 would give 199.
  EXPECT_EQ(Window->pos(), QPoint(Screen.width() / 2 - Form.Width() / 2, Screen.height() / 2 - Form.Height() / 2));

  // Window is the pointer taken before the resize, so this also shows that the form keeps its
  // window through a size change and through Hide.
  Form.SetClientSize(520, 428);
  EXPECT_EQ(Window->size(), QSize(520, 428));
  Form.Hide();
  EXPECT_FALSE(Window->isVisible());
}

TEST_F(QtFormTest, ModelChangesShowInTheWidgets) {
  // Called before any property is set, so that what follows tests updates to a window that is
  // already there and not the values it starts with.
  Window();
  Form.Label1.SetCaption("Počet:");
  EXPECT_EQ(WidgetOf<QLabel>(Form.Label1)->text(), QString("Počet:"));

  Form.Button1.SetBounds(20, 40, 90, 30);
  Form.Button1.SetHint("Potvrdit!");
  Form.Button1.SetShowHint(true);
  Form.Button1.SetEnabled(false);
  QPushButton* Button = WidgetOf<QPushButton>(Form.Button1);
  EXPECT_EQ(Button->geometry(), QRect(20, 40, 90, 30));
  EXPECT_EQ(Button->toolTip(), QString("Potvrdit!"));
  EXPECT_FALSE(Button->isEnabled());

  // The three font properties arrive in different places: the name is mapped to a substitute
  // family, the height becomes a pixel size, and the colour goes into the label's palette as its
  // text colour.
  TFont Font;
  Font.Name = "Times New Roman";
  Font.Height = 21;
  Font.Color = clRed;
  Form.Label1.SetFont(Font);
  EXPECT_EQ(WidgetOf<QLabel>(Form.Label1)->font().family(), QString("Liberation Serif"));
  EXPECT_EQ(WidgetOf<QLabel>(Form.Label1)->font().pixelSize(), 21);
  EXPECT_EQ(WidgetOf<QLabel>(Form.Label1)->palette().color(QPalette::WindowText), QColor(255, 0, 0));

  Form.StatusBar1.AddPanel("Rok", 40, taRightJustify);
  Form.StatusBar1.Panels(0).SetText("12");
  const auto* Bar = WidgetOf<TQtStatusBarWidget>(Form.StatusBar1);
  // ASSERT and not EXPECT, because the next lines index element 0 and must not run on an empty
  // list.
  ASSERT_EQ(Bar->Panels().size(), 1u);
  EXPECT_EQ(Bar->Panels()[0].Text, QString("12"));
  EXPECT_EQ(Bar->Panels()[0].Width, 40);

  Form.ListBox1.Items().Assign({"Hory", "Ostrov"});
  Form.ListBox1.SetItemIndex(1);
  EXPECT_EQ(WidgetOf<QListWidget>(Form.ListBox1)->count(), 2);
  EXPECT_EQ(WidgetOf<QListWidget>(Form.ListBox1)->currentRow(), 1);
}

TEST_F(QtFormTest, WidgetClickRunsTheModelHandler) {
  int Clicks = 0;
  TObject* Sender = nullptr;
  // The handler has to receive the form's own control as its sender, not the Qt widget that was
  // clicked; the address comparison below checks that.
  Form.Button1.OnClick = [&](TObject* From) {
    ++Clicks;
    Sender = From;
  };
  Window();
  SendClick(WidgetOf<QPushButton>(Form.Button1));
  EXPECT_EQ(Clicks, 1);
  EXPECT_EQ(Sender, &Form.Button1);
}

TEST_F(QtFormTest, ExceptionFromAHandlerGoesToTheApplicationsHook) {
  std::string Logged;
  // Application outlives this test and the lambda refers to the local Logged, so the hook is taken
  // off again before the body ends. The exception must not come out of SendClick, or that reset
  // would be skipped.
  Application->OnException = [&](const std::exception& E) { Logged = E.what(); };
  Form.Button1.OnClick = [](TObject*) { throw std::runtime_error("Vnitřní chyba T2!"); };
  Window();
  SendClick(WidgetOf<QPushButton>(Form.Button1));
  Application->OnException = nullptr;
  EXPECT_EQ(Logged, "Vnitřní chyba T2!");
}

TEST_F(QtFormTest, RadioGroupAndCheckBoxTakeThePlayersChoice) {
  int RadioClicks = 0, CheckClicks = 0;
  Form.RadioGroup1.Items().Assign({"Kráva", "Koza", "Prase"});
  // Three items in three columns make a single row, so the last button must lie to the right of
  // the middle one.
  Form.RadioGroup1.SetColumns(3);
  Form.RadioGroup1.OnClick = [&](TObject*) { ++RadioClicks; };
  Form.CheckBox1.OnClick = [&](TObject*) { ++CheckClicks; };
  Window();
  auto* Box = WidgetOf<TQtFramedBox>(Form.RadioGroup1);
  const QList<QRadioButton*> Buttons = Box->findChildren<QRadioButton*>();
  ASSERT_EQ(Buttons.size(), 3);
  EXPECT_GT(Buttons[2]->x(), Buttons[1]->x());  // three columns side by side

  SendClick(Buttons[2]);
  EXPECT_EQ(Form.RadioGroup1.ItemIndex(), 2);
  EXPECT_EQ(RadioClicks, 1);
  // Index -1 means that no item is chosen. Qt does not let setChecked(false) clear the checked
  // button of an exclusive set, so the loop checks that every button really went off.
  Form.RadioGroup1.SetItemIndex(-1);
  for (QRadioButton* Button : Buttons) EXPECT_FALSE(Button->isChecked());

  Form.CheckBox1.SetCaption("Poslouchat hudbu");
  QCheckBox* Check = WidgetOf<QCheckBox>(Form.CheckBox1);
  SendClick(Check, QPoint(6, Check->height() / 2));  // on the box itself
  EXPECT_TRUE(Form.CheckBox1.Checked());
  EXPECT_TRUE(Check->isChecked());
  EXPECT_EQ(CheckClicks, 1);
}

TEST_F(QtFormTest, ImageShowsItsPictureAndRefusesOneThatDoesNotDecode) {
  TTempFolder Temp;
  const auto Portrait = Temp.Path() / "H1.jpg";
  QImage Picture(30, 40, QImage::Format_RGB32);
  Picture.fill(Qt::yellow);
  // Fails here, and not in the later size check, when Qt cannot write JPEG files. JPEG is lossy,
  // so the size is a firmer thing to compare than the colour.
  ASSERT_TRUE(Picture.save(QString::fromStdString(Portrait.string()), "JPG"));
  const auto Broken = Temp.Path() / "H2.jpg";
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // file is loaded.
  std::ofstream(Broken) << "no picture";
  Window();

  Form.Image1.LoadFromFile(Portrait.string());
  EXPECT_EQ(WidgetOf<QLabel>(Form.Image1)->pixmap().size(), QSize(30, 40));
  EXPECT_THROW(Form.Image1.LoadFromFile(Broken.string()), EInOutError);
}

TEST_F(QtFormTest, DisabledGroupBoxBlocksItsChildren) {
  int Clicks = 0;
  Form.Button2.OnClick = [&](TObject*) { ++Clicks; };
  Window();
  QPushButton* Inner = WidgetOf<QPushButton>(Form.Button2);

  // Qt reports a widget as disabled when its parent is, although the button's own flag is still
  // true. That is why enabling the box alone, further down, makes the button work again.
  Form.GroupBox1.SetEnabled(false);
  EXPECT_FALSE(Inner->isEnabled());
  SendClick(Inner);
  EXPECT_EQ(Clicks, 0);
  EXPECT_TRUE(Form.Button2.Enabled());  // its own flag stays

  Form.GroupBox1.SetEnabled(true);
  SendClick(Inner);
  EXPECT_EQ(Clicks, 1);
}

TEST_F(QtFormTest, SpeedButtonsOfOneGroupLatchAsTheModelSays) {
  // Both buttons need the same group index, or pressing one would not release the other.
  for (TSpeedButton* Button : {&Form.SpeedButton1, &Form.SpeedButton2}) {
    Button->SetGroupIndex(1);
    Button->SetAllowAllUp(true);
  }
  Window();
  QToolButton* First = WidgetOf<QToolButton>(Form.SpeedButton1);
  QToolButton* Second = WidgetOf<QToolButton>(Form.SpeedButton2);

  SendClick(First);
  EXPECT_TRUE(Form.SpeedButton1.Down());
  EXPECT_TRUE(First->isChecked());
  SendClick(Second);
  EXPECT_FALSE(First->isChecked());
  EXPECT_TRUE(Second->isChecked());
  SendClick(Second);  // AllowAllUp: a down button goes up
  EXPECT_FALSE(Form.SpeedButton2.Down());
  EXPECT_FALSE(Second->isChecked());

  // Neither button is down at this point. The first of the two clicks below latches the button,
  // and only the second tries to release it.
  Form.SpeedButton1.SetAllowAllUp(false);
  SendClick(First);
  SendClick(First);  // without AllowAllUp it stays down, whatever Qt toggled
  EXPECT_TRUE(First->isChecked());
}

TEST_F(QtFormTest, ListBoxClickSelectsAndRunsOnClickAgainOnTheSameItem) {
  int Clicks = 0;
  Form.ListBox1.OnClick = [&](TObject*) { ++Clicks; };
  Form.ListBox1.Items().Assign({"Hory", "Jezera", "Ostrov"});
  Window();
  Form.Show();
  auto* List = WidgetOf<QListWidget>(Form.ListBox1);
  // visualItemRect gives viewport coordinates, so the clicks go to the viewport and not to the
  // list widget around it.
  const QPoint Third = List->visualItemRect(List->item(2)).center();

  SendClick(List->viewport(), Third);
  EXPECT_EQ(Form.ListBox1.ItemIndex(), 2);
  EXPECT_EQ(Clicks, 1);
  // The row is already current, so Qt has no change of row to report; OnClick must run for the
  // click itself.
  SendClick(List->viewport(), Third);
  EXPECT_EQ(Clicks, 2);
}

TEST_F(QtFormTest, SpinEditTextGoesBothWays) {
  int Changes = 0;
  Form.SpinEdit1.SetMinValue(10);
  Form.SpinEdit1.SetMaxValue(999);
  Form.SpinEdit1.OnChange = [&](TObject*) { ++Changes; };
  Window();
  QWidget* Spin = WidgetOf<QWidget>(Form.SpinEdit1);

  // Ctrl+A selects the old text, so the typed 4 replaces it. One key then means one change, and
  // Changes is 1.
  QTest::keyClick(Spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(Spin, "4");  // below the least: the field keeps it as typed
  EXPECT_EQ(Form.SpinEdit1.Text(), "4");
  EXPECT_EQ(Changes, 1);

  // With the range 10 to 999, 7 is raised to 10. The text goes from 4 to 10, which counts as the
  // second change.
  Form.SpinEdit1.SetValue(7);  // the model's own rule: a new value runs OnChange, clamped
  EXPECT_EQ(TextLineOf(Spin)->text(), QString("10"));
  EXPECT_EQ(Changes, 2);
}

TEST_F(QtFormTest, TabSwitchAsksOnChangingFirst) {
  bool Allow = false;
  int Changes = 0;
  Form.TabControl1.Tabs().Assign({"Zvířata", "Budovy"});
  Form.TabControl1.SetTabIndex(0);
  Form.TabControl1.OnChanging = [&](TObject*, bool& AllowChange) { AllowChange = Allow; };
  Form.TabControl1.OnChange = [&](TObject*) { ++Changes; };
  Window();
  TQtTabStrip* Strip = StripOf(WidgetOf<QWidget>(Form.TabControl1));
  ASSERT_NE(Strip, nullptr);
  // Finds the second tab by probing along the height of 5 pixels, so the test needs no knowledge
  // of caption widths. If the tab began at X = 60, the click would go to (62, 5), a little inside
  // its edge. The point (-1, -1) stands for not found.
  const QPoint Second = [&] {
    for (int X = 0; X < Strip->width(); ++X)
      if (Strip->TabAt(QPoint(X, 5)) == 1) return QPoint(X + 2, 5);
    return QPoint(-1, -1);
  }();
  ASSERT_NE(Second, QPoint(-1, -1));

  // Allow is still false, so OnChanging refuses. The control's index, the strip's highlighted tab
  // and the OnChange count must all stay as they were.
  SendClick(Strip, Second);
  EXPECT_EQ(Form.TabControl1.TabIndex(), 0);
  EXPECT_EQ(Strip->Current(), 0);
  EXPECT_EQ(Changes, 0);

  // The handler captured Allow by reference, so changing the variable changes its answer without
  // setting the handler again.
  Allow = true;
  SendClick(Strip, Second);
  EXPECT_EQ(Form.TabControl1.TabIndex(), 1);
  EXPECT_EQ(Strip->Current(), 1);
  EXPECT_EQ(Changes, 1);
}

TEST_F(QtFormTest, FunctionKeysRunTheFormsEnabledActions) {
  int Runs = 0;
  Form.A1.SetShortCut(VK_F4);
  Form.A1.OnExecute = [&](TObject*) { ++Runs; };
  Window();
  Form.Show();
  // The keys are sent to the list box and not to the window, so the form must pick up its shortcut
  // from a key that arrives at one of its controls.
  QWidget* Focus = WidgetOf<QWidget>(Form.ListBox1);

  SendKey(Focus, Qt::Key_F4);
  EXPECT_EQ(Runs, 1);
  SendKey(Focus, Qt::Key_F5);
  EXPECT_EQ(Runs, 1);
  // A disabled action must ignore its own shortcut: the count stays at 1.
  Form.A1.SetEnabled(false);
  SendKey(Focus, Qt::Key_F4);
  EXPECT_EQ(Runs, 1);
}

TEST_F(QtFormTest, CloseBoxAsksOnCloseQuery) {
  TForm Main("Main");
  Windows.Attach(Main);  // the first window is the main one; this test closes another
  bool Allow = false;
  Form.OnCloseQuery = [&](TObject*, bool& CanClose) { CanClose = Allow; };
  Windows.WatchForms();
  Form.Show();
  QWidget* Window = Windows.Find(Form)->Window();

  // close() goes through the close event, as the window's close box does, so the query can refuse
  // it. A refusal must leave both the form and its window visible.
  Window->close();
  EXPECT_TRUE(Form.Visible());
  EXPECT_TRUE(Window->isVisible());

  Allow = true;
  Window->close();
  EXPECT_FALSE(Form.Visible());
  EXPECT_FALSE(Window->isVisible());
  EXPECT_FALSE(Application->Terminated());
}

TEST_F(QtFormTest, AShownFormsWindowComesUpOnceWithItsFrame) {
  // A window mapped, unmapped for its flags and mapped again at once is lost by some managers.
  int Shown = 0, Hidden = 0;
  // A relay on the application object sees the events of every object, so the lambda narrows them
  // down to top-level widgets; child widgets shown along with the window would otherwise be
  // counted. Returning false lets each event go on to its target.
  TQtEventRelay Watch(qApp, [&](QObject* Target, QEvent* Event) {
    auto* Widget = qobject_cast<QWidget*>(Target);
    if (Widget && Widget->isWindow() && Event->type() == QEvent::Show) ++Shown;
    if (Widget && Widget->isWindow() && Event->type() == QEvent::Hide) ++Hidden;
    return false;
  });
  Form.SetBorderStyle(bsToolWindow);
  Form.SetBorderIcons(0);
  Form.Show();
  QWidget* Window = Windows.Attach(Form).Window();
  EXPECT_TRUE(Window->isVisible());
  // The flags also hold hints about the frame; the mask leaves only the window type to compare.
  EXPECT_EQ(Window->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_EQ(Shown, 1);
  EXPECT_EQ(Hidden, 0);
}

TEST_F(QtFormTest, ClosingTheMainWindowEndsTheProgram) {
  // No other form is attached before this one, so it counts as the main window, and closing it
  // sets Terminated. CloseBoxAsksOnCloseQuery attaches another form first to avoid just that.
  Windows.WatchForms();
  Form.Show();
  Windows.Find(Form)->Window()->close();
  EXPECT_TRUE(Application->Terminated());
  ForgetProgramEnd();
}

TEST_F(QtFormTest, FormActivatesWhenItTakesOverNotWhenTheFocusComesBack) {
  int Activations = 0;
  Form.OnActivate = [&](TObject*) { ++Activations; };
  Windows.WatchForms();
  Form.Show();
  QWidget* Window = Windows.Find(Form)->Window();
  // The window system grants activation in its own time, so the test waits up to 2000 ms for the
  // first one before it goes on.
  ASSERT_TRUE(WaitUntil([&] { return Activations == 1; }, 2000));

  QWidget Other;  // a message box or the help, say
  Other.show();
  Other.activateWindow();
  ASSERT_TRUE(WaitUntil([&] { return Other.isActiveWindow(); }, 2000));
  // Focus returns from a window that is no form of the program, so Activations must stay at 1.
  // Hiding and showing the form afterwards does count, and makes it 2.
  Window->activateWindow();
  ASSERT_TRUE(WaitUntil([&] { return Window->isActiveWindow(); }, 2000));
  EXPECT_EQ(Activations, 1);

  Form.Hide();
  Form.Show();
  EXPECT_TRUE(WaitUntil([&] { return Activations == 2; }, 2000));
}

TEST_F(QtFormTest, MapViewShowsFlippedPictureAndReportsClicks) {
  int Clicks = 0;
  Form.DXDraw1.OnClick = [&](TObject*) { ++Clicks; };
  Window();
  auto* View = WidgetOf<TQtMapViewWidget>(Form.DXDraw1);
  ASSERT_NE(View, nullptr);
  // A cast of the pointer gives null for another kind of backend, which the next line reports; a
  // cast of the reference would throw.
  auto* Backend = dynamic_cast<TQtDrawBackend*>(&Form.DXDraw1.Backend());
  ASSERT_NE(Backend, nullptr);
  EXPECT_EQ(Backend->BackBuffer().size(), QSize(64, 48));

  // Fill draws on the surface and Flip presents it; the grabbed widget must then show the lime as
  // (0, 255, 0).
  Form.DXDraw1.Surface().Fill(clLime);
  Form.DXDraw1.Flip();
  EXPECT_EQ(View->grab().toImage().pixelColor(10, 10), QColor(0, 255, 0));

  // The two coordinates differ, so swapped axes would be noticed as well as an offset.
  SendClick(View, QPoint(33, 17));
  EXPECT_EQ(Clicks, 1);
  EXPECT_EQ(Form.DXDraw1.MouseX(), 33);
  EXPECT_EQ(Form.DXDraw1.MouseY(), 17);
}

TEST_F(QtFormTest, RightClickOpensThePopupMenuAndRunsTheChosenItem) {
  int Chosen = 0;
  Form.Item1.SetCaption("Zbourat");
  Form.Item2.SetCaption("Opravit");
  Form.Item2.OnClick = [&](TObject*) { ++Chosen; };
  // The menu's OnPopup hides the first item; the first entry shown is then the second item.
  Form.PopupMenu1.OnPopup = [&](TObject*) { Form.Item1.SetVisible(false); };
  Form.DXDraw1.SetPopupMenu(&Form.PopupMenu1);
  Window();
  Form.Show();
  // A window becoming active closes open menus, so the activation settles first.
  ASSERT_TRUE(WaitUntil([&] { return Window().Window()->isActiveWindow(); }, 2000));
  // The menu runs its own loop; once it is open, the player steps to the first entry and takes it.
  QTimer Player;
  // Fires every 5 ms and does nothing until a popup is open. It stops itself before sending the
  // keys, so that they are sent only once.
  QObject::connect(&Player, &QTimer::timeout, [&Player] {
    QWidget* Open = QApplication::activePopupWidget();
    if (!Open) return;
    Player.stop();
    SendKey(Open, Qt::Key_Down);
    SendKey(Open, Qt::Key_Return);
  });
  // Must start before the event is sent: sendEvent returns only after the menu's loop has ended,
  // and these keys are what ends it.
  Player.start(5);
  QWidget* View = WidgetOf<QWidget>(Form.DXDraw1);
  QContextMenuEvent Right(QContextMenuEvent::Mouse, QPoint(5, 5), View->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(View, &Right);
  EXPECT_EQ(Chosen, 1);
}

// Whether row Y of Picture, from X0 to X1, is a line of the frame's dark colour.
bool IsFrameRow(const QImage& Picture, int Y, int X0, int X1, const QColor& Line) {
  // Both ends are included, and a single differing pixel settles the answer. An empty range, with
  // X0 above X1, counts as a frame row.
  for (int X = X0; X <= X1; ++X)
    if (Picture.pixelColor(X, Y).rgb() != Line.rgb()) return false;
  return true;
}

TEST_F(QtFormTest, AGroupBoxCaptionSitsOnTheFrameAndNoFrameLineCrossesItsContent) {
  // The bank box of the money tab: its first row of labels just under the caption.
  Form.GroupBox1.SetBounds(8, 8, 249, 80);
  Form.GroupBox1.SetCaption("Banka:");
  Form.Button2.SetBounds(8, 16, 100, 20);
  Form.Button2.Hide();  // only the frame is drawn
  Window();
  auto* Box = WidgetOf<TQtFramedBox>(Form.GroupBox1);
  ASSERT_NE(Box, nullptr);
  const QImage Picture = Box->grab().toImage();
  const QColor Line = Box->palette().color(QPalette::Mid);
  const int Top = Box->FrameTop();
  // The top edge runs through the caption's line, to the right of the caption.
  EXPECT_LT(Top, 16);
  // Columns 120 to 240 lie right of the caption and inside the box's width of 249. Columns 8 to 20
  // lie where the caption is drawn, so there at least one pixel must differ from the line.
  EXPECT_TRUE(IsFrameRow(Picture, Top, 120, 240, Line));
  EXPECT_FALSE(IsFrameRow(Picture, Top, 8, 20, Line)) << "the caption breaks the line";
  // No other row of the box is a frame line but the bottom edge.
  for (int Y = Top + 2; Y < Picture.height() - 2; ++Y)
    EXPECT_FALSE(IsFrameRow(Picture, Y, 20, 200, Line)) << "row " << Y;
  // The button keeps the position it was given; the caption does not push the content down.
  EXPECT_EQ(Form.Button2.Top(), 16);
}

TEST_F(QtFormTest, ControlsWithoutAColourOfTheirOwnLetTheirParentShowThrough) {
  Window();
  auto* Label = WidgetOf<QLabel>(Form.Label1);
  auto* Box = WidgetOf<TQtFramedBox>(Form.GroupBox1);
  // Without a colour of its own a control must not fill its background. Setting one turns the
  // filling on and stores the colour in the palette's Window role.
  EXPECT_FALSE(Label->autoFillBackground());
  EXPECT_FALSE(Box->autoFillBackground());
  Form.Label1.SetColor(clAqua);
  Form.GroupBox1.SetColor(clWhite);
  EXPECT_TRUE(Label->autoFillBackground());
  EXPECT_EQ(Label->palette().color(QPalette::Window), QColor(0, 255, 255));
  EXPECT_TRUE(Box->autoFillBackground());
}

TEST_F(QtFormTest, ADisabledToolButtonShowsItsGlyphFaint) {
  TTempFolder Temp;
  const auto File = WriteGlyphBitmap(Temp, 8, QColor(200, 40, 40));
  Form.SpeedButton1.LoadGlyphFromFile(File.string());
  Window();
  auto* Button = WidgetOf<QToolButton>(Form.SpeedButton1);
  const QImage Disabled = Button->icon().pixmap(QSize(8, 8), QIcon::Disabled).toImage();
  // Pixel (1, 1) lies inside the glyph, away from the corners that become transparent. Equal red
  // and green stand for grey, since the source colour has 200 and 40.
  const QColor Faint = Disabled.pixelColor(1, 1);
  EXPECT_EQ(Faint.red(), Faint.green()) << "grey";
  EXPECT_LT(Faint.alpha(), 128) << "and faint, also on black";
  EXPECT_EQ(Button->icon().pixmap(QSize(8, 8), QIcon::Normal).toImage().pixelColor(1, 1), QColor(200, 40, 40));
}

}  // namespace
