// Event 21: an auction on the village green, where a cubist masterpiece so hideous that it
// frightens everyone goes for one crown. It scares the family, and later the thieves.
#include <cstdint>

#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "turn/frame/boxes.h"
#include "turn/random/random_events.h"

namespace {

constexpr const char* Caption = "Skvost";

// The five questions in turn; any no ends the event with its own box.
bool BidForMasterpiece() {
  if (!AskYesNo("Zahlédl si, jak se něco děje na návsi. Půjdeš se tam podívat?", "Náves")) {
    ShowInformation("Nešel si tam tedy. Potom ses dozvěděl, že tam byla nějaká dražba.", "Náves");
    return false;
  }
  ShowInformation("Šel si tedy na náves. Zjistil si, že to je nějaká dražba.", Caption);
  if (!AskYesNo("Slyšíš: \"Další tu máme na řadě tento kubistický skvost. Vyvolávací cena 200 000Kč. Kdo dá "
                "míň?\" Přihlásíš se?",
                Caption)) {
    ShowInformation("Nepřihlásil ses. Nakonec to dostal někdo jiný za jednu korunu. Když si to potom později "
                    "uviděl, velice ses toho lekl.",
                    Caption);
    return false;
  }
  if (!AskYesNo("Přihlásil ses! Kolik dáš? Dáš jednu korunu?", Caption)) {
    ShowInformation("Dal si tedy 10 000Kč. Někdo tě ovšem přebil jednou korunou. Když si to potom později "
                    "uviděl, velice ses toho lekl.",
                    Caption);
    return false;
  }
  ShowInformation("Řekneš tedy: \"Dám jednu korunu.\" \"Výborně prodáno tomu pánovi vzadu za jednu korunu.\"",
                  Caption);
  if (!AskYesNo("Podíváš se tedy, co si vydražil. Velice ses toho lekl. Je to velice odporné. Odneseš to domů?",
                Caption)) {
    ShowInformation("Radši si takovou zrůdnost honem rychle vyhodil. Možná že si udělal dobře, ale možná taky ne.",
                    Caption);
    return false;
  }
  return true;
}

// Not clamped here: the family phase of the same turn brings wrapped values back.
void FamilyIsFrightened() {
  if (State.PartnerStatus == psWife) {
    ShowInformation("Manželka, když přišla domů, se toho převelice lekla. Její obliba se snižuje o 1. Nakonec to "
                    "ale uznala.",
                    Caption);
    State.PartnerPopularity -= 1;
  }
  if (State.ChildCount > 0) {
    ShowInformation("Děti se toho vylekali ještě víc. Jejich obliba se snižuje o 2.", Caption);
    for (int Child = 0; Child < State.ChildCount; ++Child) State.ChildPopularity[Child] -= 2;
  }
}

}  // namespace

void RunAuctionEvent(int32_t r) {
  if (r != 27 || State.HasMasterpiece != 0) return;
  if (!BidForMasterpiece()) return;
  ShowInformation("No tedy, odnesl si to domů. Každý, kdo to poprvé uviděl, se toho velice lekl.", Caption);
  FamilyIsFrightened();
  State.HasMasterpiece = 1;
  WriteLog("Dostal jsi kubistický skvost");
}
