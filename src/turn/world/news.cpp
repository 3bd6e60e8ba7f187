#include "turn/world/news.h"

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/log.h"
#include "state/screen_door.h"

void PublishNews(uint8_t Topic, uint16_t Item) {
  Application->ProcessMessages();
  State.NewsLists[Topic].push_back(Item);
  WriteLog("Přidána zpráva do novin - obor: " + IntToStr(Topic) + " zpráva č." + IntToStr(Item));
  // Last: the newspaper opened here may delete from the lists, so nothing may hold on to them.
  AnnounceNews(Topic);
}
