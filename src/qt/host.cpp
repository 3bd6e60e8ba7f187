/*
 * Answers the model's calls for boxes, loops, screen size, help and sound by passing them to Qt or
 * to the window, wave and help objects it was given. It keeps references to those three, so they
 * must outlive it.
 */
#include "qt/host.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScreen>

#include "platform/draw/timer.h"
#include "qt/form_window.h"
#include "qt/help_viewer.h"
#include "qt/message_box.h"
#include "qt/timer_pump.h"
#include "qt/windows.h"
#include "qt/sound/sdl_waves.h"

namespace {

QSize ScreenSize() {
  const QScreen* Screen = QGuiApplication::primaryScreen();
  return Screen ? Screen->geometry().size() : QSize(1024, 768);
}

}  // namespace

TQtHost::TQtHost(TQtWindows& Windows, TSdlWaves& Waves, TQtHelpViewer& Help)
    : Windows_(Windows), Waves_(Waves), Help_(Help) {}

int TQtHost::MessageBox(const std::string& Text, const std::string& Caption, int Flags) {
  // An open modal dialog comes before the active window, so the box lies over it; with neither,
  // Parent stays null.
  QWidget* Parent = QApplication::activeModalWidget();
  if (!Parent) Parent = QApplication::activeWindow();
  return ShowQtMessageBox(Parent, Text, Caption, Flags);
}

void TQtHost::ProcessMessages() {
  // Qt's waiting events go first, then the model's due timers, once per call.
  QCoreApplication::processEvents();
  RunDueTimers(ApplicationActive());
}

// Every loop ends, nested ones included; the main loop is not entered again.
void TQtHost::Terminate() { QCoreApplication::exit(0); }

int TQtHost::ScreenWidth() { return ScreenSize().width(); }
int TQtHost::ScreenHeight() { return ScreenSize().height(); }

// Blocks in a nested loop; the caller goes on once the form is hidden, has a modal result or the
// program ends.
void TQtHost::ShowModal(TForm& Form) { Windows_.Attach(Form).RunModalLoop(); }

void TQtHost::ShowHelpContents(const std::string& HelpFile) {
  Help_.ShowContents(HelpFile, QApplication::activeWindow());
}

void TQtHost::PlayWaveAsync(const std::string& FileName) { Waves_.Play(FileName); }
