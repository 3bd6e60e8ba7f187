// The toolbar's actions: next plot, back to the menu, quit, help and the about box; and the
// window's close box.
#include "platform/host.h"
#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/log.h"
#include "state/message_boxes.h"
#include "state/land/map_file.h"
#include "turn/frame/guard.h"
#include "ui/about_box/about_box.h"
#include "ui/main_window/form1.h"
#include "ui/screen.h"
#include "ui/main_window/screen_stages.h"
#include "ui/main_window/time_played.h"

namespace {

// "Ostatní" shows the current plot.
constexpr int PlotTab = 5;

void SayFarewell() { Application->MessageBox("Doufám, že se příště uvidíme.", "Konec", MB_ICONINFORMATION); }

void WriteLogBetweenEmptyLines(const char* Text) {
  WriteLog("");
  WriteLog(Text);
  WriteLog("");
}

}  // namespace

bool TForm1::ConfirmEndOfGame() {
  return Application->MessageBox("Opravdu chcete ukončit hru?", "Konec", MB_YESNO + MB_ICONQUESTION) == IDYES;
}

void TForm1::EndRunningGame() {
  State.Buildings.Release();
  ShowTimePlayed();
  SayFarewell();
  StopMediaPlayer();
}

// The keys reach the actions on every screen; the game's own actions act only in a game.
bool TForm1::GameScreenShown() const { return TabControl1.Visible(); }

// A running turn's boxes and message pumps let keys and clicks through; the game is left only
// between turns, never with a turn half done over a released building list.
bool TForm1::GameMayBeLeft() const { return GameScreenShown() && !TurnIsRunning(); }

void TForm1::A2Execute(TObject*) {
  if (!GameScreenShown()) return;
  try {
    SwitchToPlot(static_cast<uint8_t>(State.CurrentPlot == State.PlotCount ? 1 : State.CurrentPlot + 1));
  } catch (const EInOutError& Error) {
    ShowFileFailure("Na další pozemek nelze přejít, mapu pozemku nelze uložit!", "Pozemek", Error);
    return;
  }
  WriteLog("Přepnuto na další pozemek: " + IntToStr(State.CurrentPlot));
  if (TabControl1.TabIndex() == PlotTab) RefreshScreen();
  ShowPlotsPanel();
}

void TForm1::A5Execute(TObject*) {
  if (!GameMayBeLeft() || !ConfirmEndOfGame()) return;
  ShowTimePlayed();
  HideGameScreen();
  StopMediaPlayer();
  State.ScreenStage = ssMenu;
  DXTimer1.SetInterval(1);
  WriteLogBetweenEmptyLines("HRA BYLA UKONČENA A VRÁCENA DO MENU");
}

void TForm1::A6Execute(TObject*) {
  if (!GameMayBeLeft() || !ConfirmEndOfGame()) return;
  EndRunningGame();
  WriteLogBetweenEmptyLines("UKONČENA APLIKACE POMOCÍ TLAČÍTKA V HLAVNÍM MENU");
  Application->Terminate();
}

void TForm1::FormCloseQuery(TObject*, bool& CanClose) {
  if (!GameScreenShown()) return;
  if (TurnIsRunning() || !ConfirmEndOfGame()) {
    CanClose = false;
    return;
  }
  EndRunningGame();
  WriteLog("Ukončení hry pomocí křížku vlevo nahoře");
  Application->Terminate();
}

void TForm1::A7Execute(TObject* Sender) { BitBtn5Click(Sender); }

void TForm1::A8Execute(TObject*) {
  WriteLog("Spušten AboutBox");
  AboutBox->ShowModal();
  WriteLog("Vypnut AboutBox");
}
