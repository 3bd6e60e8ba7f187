/*
 * Runs the program's life under Qt: it builds sound, windows and host, lets the caller create its
 * forms, runs the event loop and takes everything down again. The host and RunningWindows point at
 * locals of RunQtApplication, so both are cleared before those go.
 */
#include "qt/app.h"

#include <QApplication>
#include <QStyleFactory>

#include "platform/host.h"
#include "qt/guard.h"
#include "qt/help_viewer.h"
#include "qt/host.h"
#include "qt/timer_pump.h"
#include "qt/windows.h"
#include "qt/sound/sdl_audio.h"
#include "qt/sound/sdl_media_backend.h"
#include "qt/sound/sdl_waves.h"

namespace {
TQtWindows* RunningWindows = nullptr;
}  // namespace

void AttachFormWindow(TForm& Form) {
  if (RunningWindows) RunningWindows->Attach(Form);
}

int RunQtApplication(int argc, char** argv, const std::function<void()>& CreateWindows,
                     const std::function<void()>& DestroyWindows) {
  QApplication App(argc, argv);
  // One look everywhere, which also honours the colours the game gives its controls.
  if (QStyle* Fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(Fusion);
  QApplication::setQuitOnLastWindowClosed(false);  // the main window's closing ends the program

  int ExitCode = 0;
  {
    // Later objects hold on to earlier ones, and destruction runs in reverse, all of it before App
    // goes.
    TSdlAudio Audio;
    TSdlMediaBackend Media(Audio);
    TSdlWaves Waves(Audio);
    TQtWindows Windows(&Media);
    TQtHelpViewer Help;
    TQtHost QtHost(Windows, Waves, Help);
    SetHost(&QtHost);
    RunningWindows = &Windows;
    Windows.WatchForms();
    TQtTimerPump Pump;
    Pump.Start();

    RunGuarded(CreateWindows);
    // CreateWindows may already have ended the program; the loop is then skipped and the exit code
    // stays 0.
    if (!Application->Terminated()) ExitCode = App.exec();

    Pump.Stop();
    if (DestroyWindows) RunGuarded(DestroyWindows);
    Windows.Clear();
    RunningWindows = nullptr;
    SetHost(nullptr);
  }
  return ExitCode;
}
