/*
 * Sets up and tears down the running farm on which the game's windows are tested, and provides the
 * keyboard helpers for their fields. The constructor installs the host and program folder, writes
 * the menu pictures, resets the global state and shows the main window; the destructor undoes the
 * global part, since those pointers refer to members of the fixture.
 */
#include "game_windows.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "platform/files.h"
#include "platform/host.h"
#include "qt/form_window.h"
#include "qt_test_app.h"
#include "state/buildings/registry.h"
#include "state/config.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "support/log_reader.h"
#include "support/windows/button_pictures.h"
#include "support/windows/game_screen.h"
#include "support/windows/side_panel_farm.h"

// Never waits for an answer. A text "Sell?" with the caption "Farm" is kept as "Farm: Sell?".
int TQtAnsweringHost::MessageBox(const std::string& Text, const std::string& Caption, int Flags) {
  Boxes.push_back(Caption + ": " + Text);
  return IsYesNoBox(Flags) ? IDNO : IDOK;
}

// As a base class listed before TQtBackendParts, this runs ahead of the backend parts and of all
// the form members, which need the Qt application.
TQtGameEnvironment::TQtGameEnvironment() { EnsureQtApplication(); }

QtGameWindowsTest::QtGameWindowsTest() {
  SetHost(&QtHost);
  SetProgramDir(Folder.Path().string());
  Folder.MakeFolders("Bmp/Menu");
  QImage Picture(25, 25, QImage::Format_RGB32);
  Picture.fill(Qt::darkGreen);
  for (const std::string& Name : SidePanelPictureNames)
    Picture.save(QString::fromStdString((Folder.Path() / "Bmp/Menu" / (Name + ".bmp")).string()), "BMP");
  State = TGameState{};
  Config = TConfig{};
  Form1 = &Main;
  Form2 = &Second;
  AboutBox = &About;
  State.ScreenStage = 7;
  State.Buildings.Create();
  SetUpSidePanelFarm();
  Main.SetClientSize(789, 448);
  ShowGameScreen(Main);
  Windows.WatchForms();
  Main.Show();
  Windows.Find(Main)->Window()->activateWindow();
  WaitUntil([this] { return Windows.Find(Main)->Window()->isActiveWindow(); }, 2000);
  // Drops what the set-up logged, so that NewLogTexts starts with the test's own texts.
  ClearLog();
}

QtGameWindowsTest::~QtGameWindowsTest() {
  // Comes first, while the forms that the windows mirror still exist; the members are destroyed
  // only after this body.
  Windows.Clear();
  Form1 = nullptr;
  Form2 = nullptr;
  AboutBox = nullptr;
  State = TGameState{};
  SetProgramDir("");
  SetHost(nullptr);
}

void QtGameWindowsTest::Rebuild(int Tab) {
  Main.TabControl1.SetTabIndex(Tab);
  Main.TabControl1Change(&Main.TabControl1);
}

// The sixth argument follows the building count, so it differs from one building to the next: with
// 3 buildings present it is 43.
void QtGameWindowsTest::AddWorkingBuilding(uint8_t Kind, uint16_t Free) {
  AddBuilding(Kind, 100, 0, 0, 0, static_cast<uint8_t>(40 + State.Buildings.Count()), 1, Free);
}

QWidget* QtGameWindowsTest::WidgetOf(TForm& Window, const TControl& Control) {
  TQtMirror* Mirror = Windows.Attach(Window).MirrorOf(&Control);
  return Mirror ? Mirror->Widget() : nullptr;
}

std::vector<std::string> QtGameWindowsTest::NewLogTexts() {
  std::vector<std::string> Texts = LogTexts();
  ClearLog();
  return Texts;
}

// Accepts null and then returns null, as it does for a field without a line edit inside.
QLineEdit* TextLineOf(QWidget* Field) {
  if (auto* Line = qobject_cast<QLineEdit*>(Field)) return Line;
  return Field ? Field->findChild<QLineEdit*>() : nullptr;
}

void SelectAllAndType(QWidget* Field, const std::string& Text) {
  QTest::keyClick(Field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(Field, QString::fromStdString(Text));
}

void SelectAllAndDelete(QWidget* Field) {
  QTest::keyClick(Field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Field, Qt::Key_Backspace);
}

void SelectAllAndPaste(QWidget* Field, const std::string& Text) {
  QApplication::clipboard()->setText(QString::fromStdString(Text));
  QTest::keyClick(Field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Field, Qt::Key_V, Qt::ControlModifier);
}
