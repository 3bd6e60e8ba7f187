// Event 22, the squirrel in the store, and event 24, the tourist who wants the dog: both end
// differently with a dog at home.
#include "state/economy/money.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "turn/frame/boxes.h"
#include "turn/random/random_events.h"

namespace {

constexpr const char* SquirrelCaption = "Veverka";
constexpr const char* DogCaption = "Pes";

// The less there is to eat, the dearer the damage. The strict limits keep the store above 0: 101
// food loses 100 and leaves 1, 100 food loses 50 and leaves 50, and 50 food is not touched but
// costs 20000.
void SquirrelInStore() {
  if (State.Food > 100) {
    ShowInformation("Do skladu se ti vloupala Veverka! Snědla 100 jídla a udělala škody za 5000Kč.", SquirrelCaption);
    State.Food -= 100;
    AddMoney(mkOther, -5000);
  } else if (State.Food > 50) {
    ShowInformation("Do skladu se ti vloupala Veverka! Snědla 50 jídla a udělala škody za 10000Kč.", SquirrelCaption);
    State.Food -= 50;
    AddMoney(mkOther, -10000);
  } else {
    ShowInformation("Do skladu se ti vloupala Veverka! Protože tam skoro nic nenašla, udělala tam alespoň škody "
                    "za 20000Kč.",
                    SquirrelCaption);
    AddMoney(mkOther, -20000);
  }
  ShowInformation("Myslím si, že pes by ji určitě zneškodnil.", SquirrelCaption);
}

}  // namespace

void RunSquirrelEvent(int32_t r) {
  if (r != 17) return;
  // Logged before the dog is looked at, so a break-in the dog stops is in the log too.
  WriteLog("Veverka se vloupala do skladu");
  // A DogAge of 0 stands for no dog.
  if (State.DogAge > 0) {
    ShowInformation("Do skladu se chtěla vloupat Veverka, ale pes ji naštěstí pohotově zneškodnil.", SquirrelCaption);
  } else {
    SquirrelInStore();
  }
}

void RunTouristEvent(int32_t r) {
  // Without a dog both hits pass unseen. With one, 25 shoots it and 75 offers to buy it.
  if ((r != 25 && r != 75) || State.DogAge == 0) return;
  if (r == 25) {
    ShowInformation("Nějaký německý turista si jen tak pro zábavu zastřelil tvého psa. Jako odškodné ti dal "
                    "10 000Kč.",
                    DogCaption);
    WriteLog("Pes byl zastřelen německým turistou");
    AddMoney(mkOther, 10000);
    // This removes the dog. The squirrel stands before the tourist in the frame's list, so the
    // loss is first felt there in the next quarter.
    State.DogAge = 0;
  } else if (AskYesNo("Nějaký německý turista chce koupit tvého psa za 5 000Kč. Prodáš mu ho?", DogCaption)) {
    WriteLog("Pes byl prodán německému turistovi");
    AddMoney(mkOther, 5000);
    State.DogAge = 0;
  }
}
