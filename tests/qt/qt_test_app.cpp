/*
 * Gives the Qt tests one application object, ways to turn its event loop, simulated input and
 * scratch files. EnsureQtApplication() has to run before the helpers that touch widgets or events,
 * and the object it makes is held by a GoogleTest environment until the last test is over. Clicks
 * and keys go straight to the widget through sendEvent, so its handlers have run when the helper
 * returns, while painting and timers need a turn of the loop.
 */
#include "qt_test_app.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "platform/host.h"

namespace {

// The application goes away after the last test, before the process's static objects do
// (Qt's own are among them).
class TQtApplicationEnvironment : public testing::Environment {
 public:
  void TearDown() override { App.reset(); }
  std::unique_ptr<QApplication> App;
};

// Runs during static initialization, so the holder is registered before the tests start. It
// creates no QApplication: App stays empty until EnsureQtApplication() fills it.
TQtApplicationEnvironment* const QtEnvironment = [] {
  auto* Environment = new TQtApplicationEnvironment;
  testing::AddGlobalTestEnvironment(Environment);  // owned by the test framework
  return Environment;
}();

}  // namespace

void EnsureQtApplication() {
  // Static because QApplication keeps referring to argc and argv for as long as it lives.
  static int Argc = 1;
  static char Name[] = "qt_tests";
  static char* Argv[] = {Name, nullptr};
  if (QApplication::instance()) return;
  // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
  // first.
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  QtEnvironment->App = std::make_unique<QApplication>(Argc, Argv);
  // As in the program: a window closing must not end the event loops of later tests.
  QApplication::setQuitOnLastWindowClosed(false);
}

void ForgetProgramEnd() {
  Application->ResetTerminated();
  // Qt keeps refusing to start event loops after an exit until its main loop has run once.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

bool WaitUntil(const std::function<bool()>& Done, int TimeoutMs) {
  QElapsedTimer Clock;
  Clock.start();
  while (!Done()) {
    // Done() is asked before the clock, so a condition that already holds gives true even with a
    // time-out of 0.
    if (Clock.elapsed() > TimeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(2);
  }
  return true;
}

void PaintPending() {
  // Handling one event can post another, such as a repaint after a layout change, which a later
  // pass picks up.
  for (int Pass = 0; Pass < 3; ++Pass) QApplication::processEvents();
}

QImage PaintedOnScreen(QWidget& Window) { return Window.screen()->grabWindow(Window.winId()).toImage(); }

void SendClick(QWidget* Widget, QPoint At) {
  // (-1, -1) stands for "no point given", so a click at exactly that position cannot be sent.
  if (At == QPoint(-1, -1)) At = Widget->rect().center();
  const QPointF Local(At), Global(Widget->mapToGlobal(At));
  QMouseEvent Press(QEvent::MouseButtonPress, Local, Global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Widget, &Press);
  // The held buttons are those after the event, hence NoButton here although LeftButton caused it.
  QMouseEvent Release(QEvent::MouseButtonRelease, Local, Global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(Widget, &Release);
}

void SendKey(QWidget* Widget, int Key) {
  QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier);
  QApplication::sendEvent(Widget, &Press);
  QKeyEvent Release(QEvent::KeyRelease, Key, Qt::NoModifier);
  QApplication::sendEvent(Widget, &Release);
}

TTempFolder::TTempFolder() {
  std::random_device Seed;
  const auto Base = std::filesystem::temp_directory_path();
  do {
    Path_ = Base / ("brumo_qt_" + std::to_string(Seed()));
  } while (std::filesystem::exists(Path_));
  std::filesystem::create_directories(Path_);
}

TTempFolder::~TTempFolder() {
  // The overload with an error code does not throw on a failed removal; an exception leaving a
  // destructor would end the test process.
  std::error_code Ignored;
  std::filesystem::remove_all(Path_, Ignored);
}

std::filesystem::path WriteGlyphBitmap(const TTempFolder& Folder, int Size, const QColor& Colour) {
  QImage Bitmap(Size, Size, QImage::Format_RGB32);
  Bitmap.fill(QColor(255, 0, 255));
  // Needs a Size of at least 2: pixel coordinates start at 0, so (1, 1) is the last pixel of a 2
  // by 2 bitmap.
  Bitmap.setPixelColor(1, 1, Colour);
  const auto File = Folder.Path() / "tool.bmp";
  EXPECT_TRUE(Bitmap.save(QString::fromStdString(File.string()), "BMP"));
  return File;
}
