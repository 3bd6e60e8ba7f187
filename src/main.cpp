#include <QCoreApplication>

#include "qt/qt_app.h"
#include "ui/windows.h"

int main(int argc, char** argv) {
  return RunQtApplication(argc, argv, [] {
    // The game's windows go before the Qt widgets that show them.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &DestroyGameWindows);
    CreateGameWindows();
  });
}
