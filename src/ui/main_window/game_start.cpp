// Starting a game from the main menu: a new game on the chosen map template, or the chosen saved
// position loaded; both end in the common tail that brings up the game screen.
#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/rtl.h"
#include "state/config.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/message_boxes.h"
#include "state/new_game.h"
#include "state/portraits.h"
#include "state/files/position.h"
#include "ui/second_window/dialog_pages.h"
#include "ui/main_window/form1.h"
#include "ui/second_window/form2.h"
#include "ui/main_window/music.h"
#include "ui/screen.h"
#include "ui/main_window/screen_stages.h"
#include "ui/pictures.h"
#include "ui/side_panel/other_tab.h"

namespace {

constexpr int MenuButtonCount = 6;
constexpr int InGameTickInterval = 200;
constexpr int PlotsForNextPlotAction = 2;

void ShowMenuButtons(TForm1& Window, bool Shown) {
  for (int N = 1; N <= MenuButtonCount; ++N) Window.BitBtn(N)->SetVisible(Shown);
  Window.ListBox2.SetVisible(Shown);
}

// A game that could not start leaves the menu as it was, with no building list (so no turn).
void BackToMenu(TForm1& Window) {
  ShowMenuButtons(Window, true);
  State.Buildings.Release();
}

// The portraits counted, the first player portrait on the character choice. False when the game
// cannot go on (the application is ending).
bool CountPortraitsForGame() {
  if (!CountPortraits()) return false;
  if (Form2) LoadPictureOrLog(Form2->Imagecl, PlayerPortraitFileName(1));
  return true;
}

// The game screen of a new or loaded game.
void RunCommonTail(TForm1& Window) {
  WriteLog("Úpravy pro spuštění hry");
  State.GameStartTicks = Clock().TickCount();
  Window.GroupBox1.Show();
  Window.TabControl1.Show();
  Window.SetScreenSize(GameScreenWidth, GameScreenHeight);
  State.ScreenStage = ssInGame;
  Window.DXTimer1.SetInterval(InGameTickInterval);
  Window.DXTimer1.SetEnabled(true);
  Window.StatusBar1.Show();
  Window.A2.SetEnabled(State.PlotCount >= PlotsForNextPlotAction);
  if (Config.PlayMusic == 1) PlayRandomMusic();
  WriteLog("");
  WriteLog("ROK: " + IntToStr(State.Year) + " OBDOBÍ: " + std::string(SeasonHeadingText[State.Season]));
  WriteLog("");
}

void StartNewGame(TForm1& Window) {
  try {
    ResetStateForNewGame();
  } catch (const EInOutError& E) {
    // Without a working map of plot 1 there is no game to play.
    ShowFileFailure("Novou hru nelze začít, mapu pozemku nelze uložit!", "Nová hra", E);
    BackToMenu(Window);
    return;
  }
  if (Form2) Form2->ComboBox1.SetItemIndex(rlNone);
  if (!CountPortraitsForGame()) return;
  ChangeCharacterPicture(false);
  ShowDialogPage(CharacterPage);
  RunCommonTail(Window);
}

// The screen's part of a load that has replaced the game state.
void StartLoadedGame(TForm1& Window) {
  Window.TabControl1.Show();
  if (State.PartnerPortrait != 0) LoadPictureOrLog(Window.Imagem, PartnerPortraitFileName(State.PartnerPortrait));
  if (!CountPortraitsForGame()) return;
  Window.DXDraw1.SetPopupMenu(&Window.PopupMenu1);
  Window.TabControl1.SetTabIndex(0);
  Window.RadioGroup1.SetItemIndex(0);
  RefreshScreen();
  RunCommonTail(Window);
}

void LoadChosenPosition(TForm1& Window, const std::string& Name) {
  if (!LoadGameFromSlot(Name, [&Window] { StartLoadedGame(Window); })) BackToMenu(Window);
}

}  // namespace

void TForm1::StartChosenGame() {
  const int Chosen = ListBox2.ItemIndex();
  if (Chosen < 0) return;
  const std::string Name = ListBox2.Items()[Chosen];
  ShowMenuButtons(*this, false);
  A1.SetEnabled(true);
  PrepareGameStart();
  ResetDonationRecipient(*this);
  if (State.PreviewIsSavedGame == 1)
    LoadChosenPosition(*this, Name);
  else
    StartNewGame(*this);
}

void TForm1::BindGameStartHandlers() {
  A3.OnExecute = [this](TObject* Sender) { A3Execute(Sender); };
  A4.OnExecute = [this](TObject* Sender) { A4Execute(Sender); };
}
