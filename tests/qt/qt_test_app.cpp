#include "qt_test_app.h"

#include <QApplication>
#include <QByteArray>

#include <cstdlib>
#include <random>

void EnsureQtApplication() {
  static int Argc = 1;
  static char Name[] = "qt_tests";
  static char* Argv[] = {Name, nullptr};
  if (QApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  static QApplication App(Argc, Argv);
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
