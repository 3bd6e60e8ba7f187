// Event 10: a marten in the hen house eats female hens, the youngest first.
#include <algorithm>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/buildings/places.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "turn/frame/boxes.h"
#include "turn/random/random_events.h"

namespace {

// The places of the eaten hens go back to the hen houses. Places that find no hen house mean
// the stock and the buildings disagree: the player is told, and the marten goes on eating.
void GiveHenPlacesBack(int64_t Count) {
  if (GivePlacesBack(bkHenHouse, Count) > 0)
    Application->MessageBox("Kuna ti snědla pár slepic a systém se z toho zbláznil. Kontaktujte autora!",
                            "Fatal Error!", MB_ICONERROR);
}

void EatHens(int32_t Eaten) {
  for (int32_t& Hens : State.HenFemales) {
    const int32_t FromClass = std::min(Hens, Eaten);
    GiveHenPlacesBack(FromClass);
    Hens -= FromClass;
    Eaten -= FromClass;
  }
}

void EatAllHens() {
  for (int32_t& Hens : State.HenFemales) {
    GiveHenPlacesBack(Hens);
    Hens = 0;
  }
}

}  // namespace

void RunMartenEvent(int32_t r) {
  if (r != 25) return;
  Application->ProcessMessages();
  const int32_t Appetite = Random(20) + 10;
  int64_t Hens = 0;
  for (int32_t Class : State.HenFemales) Hens += Class;
  if (Hens <= 0) return;
  if (Appetite < Hens) {
    ShowMinorInformation("Kuna ti snědla " + IntToStr(Appetite) + "slepic.", "Kuna");
    EatHens(Appetite);
  } else {
    ShowMinorInformation("Kuna ti snědla všechny slepice. Asi měla velký hlad.", "Kuna");
    EatAllHens();
  }
  WriteLog("Sežrány slepice kunou");
}
