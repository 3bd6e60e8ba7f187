// A click on the map view: it skips the logos and intro, starts a game from the menu list, works
// on the plot during a game, or brings the menu back over the credits.
#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/log.h"
#include "state/land/map_command.h"
#include "turn/frame/guard.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/map/hit_test.h"
#include "ui/main_window/screen_stages.h"

void TForm1::DXDraw1Click(TObject*) {
  if (DXTimer1.Enabled() && State.ScreenStage < ssInGame) {
    StopMediaPlayer();
    WriteLog("Intro zastaveno uživatelem");
    DXTimer1.SetInterval(1);
    State.ScreenStage = ssMenu;
    return;
  }
  if (ListBox2.Visible() && ListBox2.ItemIndex() >= 0) {
    StartChosenGame();
    return;
  }
  if (TabControl1.Visible()) {
    // A running turn pumps messages and lets clicks through: nothing is placed until it ends,
    // so a gift of the turn waits for the click after it.
    if (!TurnIsRunning()) ApplyMapClick();
    return;
  }
  ShowMenuScreen();
  WriteLog("Vypnuty Creditsy");
}

void TForm1::ApplyMapClick() {
  // The click's own place in the view: a click off the plot's tiles does nothing.
  const uint8_t Tile = TileAtViewPoint(DXDraw1.MouseX(), DXDraw1.MouseY());
  if (Tile == 0) return;
  WriteLog("Bylo kliknuto na pozemek č." + IntToStr(State.CurrentPlot) + ", políčko č." + IntToStr(Tile));
  ApplyMapCommand(Tile);
}
