// Events 15 to 17: the witch Baba Jaga builds her cottage on the farm, and Ilja Muromec drives
// her and Kostěj away for 1000 Kč each, unless the player once refused him.
#include <cstdint>

#include "state/buildings/registry.h"
#include "state/economy/money.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/free_grass.h"
#include "state/log.h"
#include "state/screen_door.h"
#include "turn/frame/boxes.h"
#include "turn/random/random_events.h"

namespace {

constexpr const char* IljaCaption = "Žebrák";

// The flag and the list may disagree (a damaged position): then there is nothing to delete.
void DeleteFirstCottage() {
  for (int32_t Index = 0; Index < State.Buildings.Count(); ++Index) {
    if (State.Buildings[Index].Kind != bkCottage) continue;
    DeleteBuilding(static_cast<uint16_t>(Index));
    return;
  }
}

void IljaRemovesBabaJaga() {
  ShowInformation("Dal si mu tedy peníze. Už se nikdy neukázal, ale domek Baby Jagy už tam nebyl!", IljaCaption);
  AddMoney(mkOther, -1000);
  State.BabaJagaPresent = 0;
  DeleteFirstCottage();
  WriteLog("Baba Jaga odstraněna");
}

void IljaBanishesKostej() {
  ShowInformation("Dal si mu tedy peníze. Už se nikdy neukázal, ale Nesmrtelný kostěj taky ne.", IljaCaption);
  AddMoney(mkOther, -1000);
  State.KostejVisits = 0;
  State.KostejBanished = 1;
  WriteLog("Kostěj vyhnán");
}

uint8_t RussiaPopularity() { return State.PartyPopularity[ptRussia]; }

// Event 15.
void IljaComes(int32_t r) {
  if (r != 4 && RussiaPopularity() <= 7) return;
  if (!AskYesNo("Přišel k tobě rusky vypadající žebrák. Chce po tobě 1000Kč. Potom ti prý pomůže s tvými "
                "problémy. Dáš mu je?",
                IljaCaption)) {
    ShowInformation("No, tedy odešel a už se nikdy nevrátil. Možná že si mu ty peníze měl přece jenom dát.",
                    IljaCaption);
    State.IljaRefused = 1;
    return;
  }
  WriteLog("Přišel k tobě Ilja Muromec");
  if (State.BabaJagaPresent != 0) IljaRemovesBabaJaga();
  if (State.KostejVisits > 0) IljaBanishesKostej();
}

// Event 16: a refusal is forgiven at random, or by a Russia that likes the player.
void IljaForgives(int32_t r) {
  if (r == 6 || RussiaPopularity() > 8) State.IljaRefused = 0;
}

}  // namespace

bool IljaMayCome() { return State.KostejVisits > 0 || State.BabaJagaPresent != 0; }

void RunIljaEvent(int32_t r) {
  if (State.IljaRefused == 0) {
    IljaComes(r);
  } else {
    IljaForgives(r);
  }
}

bool BabaJagaMayCome() { return State.BabaJagaPresent == 0; }

void RunBabaJagaEvent(int32_t r) {
  if (r != 50) return;
  const uint8_t Tile = DrawFreeGrassTile();
  if (Tile == 0) return;
  ShowInformation("Přitáhla k tobě Baba Jaga a postavila si u tebe chaloupku. U všech se ti snižuje obliba!",
                  "Baba Jaga");
  AddBuilding(bkCottage, 100, 0, 0, 0, Tile, State.CurrentPlot, 0);
  State.BabaJagaPresent = 1;
  ReDrawMap();
  // Not clamped here: the family phase of the same turn brings wrapped values back.
  for (int Child = 0; Child < State.ChildCount; ++Child)
    if (State.ChildMarried[Child] == 0) State.ChildPopularity[Child] -= 2;
  if (State.PartnerStatus == psWife) State.PartnerPopularity -= 2;
  WriteLog("Přišla k tobě Baba Jaga");
}
