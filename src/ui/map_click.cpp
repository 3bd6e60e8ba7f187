// A click on the map view: it skips the logos and intro, starts a game from the menu list, works
// on the plot during a game, or brings the menu back over the credits.
#include "state/game_state.h"
#include "state/log.h"
#include "ui/form1.h"
#include "ui/screen_stages.h"

void TForm1::DXDraw1Click(TObject*) {
  if (DXTimer1.Enabled() && State.ScreenStage < ssInGame) {
    StopMediaPlayer();
    WriteLog("Intro zastaveno uživatelem");
    DXTimer1.SetInterval(1);
    State.ScreenStage = ssMenu;
    return;
  }
  // Starting a game from the chosen list item and the click on a running game's plot come with
  // the new game; until then such a click does nothing.
  if (ListBox2.Visible() && ListBox2.ItemIndex() >= 0) return;
  if (TabControl1.Visible()) return;
  ShowMenuScreen();
  WriteLog("Vypnuty Creditsy");
}
