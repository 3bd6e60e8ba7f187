// A new newspaper item told to the player the way the settings ask for.
#include <cstdint>

#include "platform/host.h"
#include "state/config.h"
#include "state/game_state.h"
#include "state/log.h"
#include "state/screen_door.h"

void AnnounceNews(uint8_t Topic) {
  WriteLog("Ohlášena zpráva v novinách");
  State.AnnouncedNewsTopic = Topic;
  switch (Config.NewsNotice) {
    case 0:
      Application->MessageBox("Soused ti řekl, že v novinách je nějaká důležitá zpráva.", "Zpráva",
                              MB_ICONINFORMATION);
      break;
    case 1: Application->PlayWaveAsync("Zvuky\\zprava.wav"); break;
    case 2: ShowDialogPage(NewspaperPage); break;
    default: break;
  }
}
