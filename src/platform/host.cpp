/*
 * Passes what the game asks of its application object on to whichever host is installed. The
 * forwarding calls fetch the host through Host() each time, so a SetHost takes effect from the
 * next call. While none is installed, a built-in host answers without showing anything but still
 * runs due timers.
 */
#include "platform/host.h"

#include "platform/draw/timer.h"

namespace {

// The host of a process that has installed none: it shows nothing and never says yes.
class TQuietHost : public THost {
 public:
  int MessageBox(const std::string&, const std::string&, int Flags) override {
    // MB_YESNO + MB_ICONQUESTION is 36, whose low four bits are 4, so the answer is IDNO;
    // MB_ICONERROR alone leaves 0 there and gives IDOK.
    return IsYesNoBox(Flags) ? IDNO : IDOK;
  }
  void ProcessMessages() override { RunDueTimers(); }
  void Terminate() override {}
  int ScreenWidth() override { return 1024; }
  int ScreenHeight() override { return 768; }
  void ShowModal(TForm&) override {}
  void ShowHelpContents(const std::string&) override {}
  void PlayWaveAsync(const std::string&) override {}
};

TQuietHost QuietHost;
// Never null: SetHost turns nullptr into the quiet host, so Host() dereferences it unchecked.
THost* CurrentHost = &QuietHost;
TApplication TheApplication;

}  // namespace

TApplication* Application = &TheApplication;

THost& Host() { return *CurrentHost; }
void SetHost(THost* Replacement) { CurrentHost = Replacement ? Replacement : &QuietHost; }

int TApplication::MessageBox(const std::string& Text, const std::string& Caption, int Flags) {
  return Host().MessageBox(Text, Caption, Flags);
}

void TApplication::ProcessMessages() { Host().ProcessMessages(); }

void TApplication::Terminate() {
  // Set before the host is told, so Terminated() is already true during that call.
  Terminated_ = true;
  Host().Terminate();
}

void TApplication::HelpContents() { Host().ShowHelpContents(HelpFile); }

void TApplication::HandleException(const std::exception& E) {
  if (OnException) OnException(E);
}

int TApplication::ScreenWidth() { return Host().ScreenWidth(); }
int TApplication::ScreenHeight() { return Host().ScreenHeight(); }
void TApplication::ShowModal(TForm& Form) { Host().ShowModal(Form); }
void TApplication::PlayWaveAsync(const std::string& FileName) { Host().PlayWaveAsync(FileName); }
