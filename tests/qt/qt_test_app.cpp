#include "qt_test_app.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>
#include <QWidget>

#include <random>

void EnsureQtApplication() {
  static int Argc = 1;
  static char Name[] = "qt_tests";
  static char* Argv[] = {Name, nullptr};
  if (QApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  static QApplication App(Argc, Argv);
}

bool WaitUntil(const std::function<bool()>& Done, int TimeoutMs) {
  QElapsedTimer Clock;
  Clock.start();
  while (!Done()) {
    if (Clock.elapsed() > TimeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(2);
  }
  return true;
}

void SendClick(QWidget* Widget, QPoint At) {
  if (At == QPoint(-1, -1)) At = Widget->rect().center();
  const QPointF Local(At), Global(Widget->mapToGlobal(At));
  QMouseEvent Press(QEvent::MouseButtonPress, Local, Global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Widget, &Press);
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
  std::error_code Ignored;
  std::filesystem::remove_all(Path_, Ignored);
}
