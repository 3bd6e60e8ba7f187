// The family's phases of the turn: the witch's penalty, the crises of the partner and the
// children, and the pregnancy with its birth.
#include <string>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/economy/money.h"
#include "state/economy/price_index.h"
#include "state/family/abandon_child.h"
#include "state/family/children.h"
#include "state/family/divorce.h"
#include "state/family/popularity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/screen_door.h"
#include "turn/family/family_roll.h"
#include "turn/frame/boxes.h"
#include "turn/frame/phases.h"

namespace {

// The two dating places that ApplyBabaJagaPenalty closes again each time it runs.
constexpr uint8_t PartyInvitation = dpParty, ExhibitionInvitation = dpExhibition;

// Raises popularity to 1 only, so the next lost point brings it back to 0 and the threat returns.
// The price is not indexed, because the box text names the same 5000.
void KeepWife() {
  AddMoney(mkFamily, -5000);
  State.PartnerPopularity = 1;
  ShowInformation("Manželku sis udobřil krásným kožichem za 5000Kč. Ale ne na dlouho. Manželka bude chtít víc.",
                  "Manželka");
}

void KeepChild(int Child) {
  AddMoney(mkFamily, -1000);
  State.ChildPopularity[Child] = 1;
  ShowInformation("Dítě sis udobřil, ale ne na dlouho. Kup mu toho víc.", "Dítě");
}

// A yes to the first question skips the second. Only no to the gift followed by yes to the divorce
// reaches RunDivorce; a no to both still buys the gift and keeps her.
void FaceWifesThreat() {
  const char* const Caption = "Manželka";
  if (AskYesNo("Tvoje manželka má k tobě velmi malou oblibu a chce se rozvést. Koupíš ji něco na udobření?",
               Caption) ||
      !AskYesNo("Opravdu se chceš nechat s manželkou rozvést?", Caption))
    KeepWife();
  else
    RunDivorce(Random(State.ChildCount), false);
}

// Asks in the same order as FaceWifesThreat: the child is abandoned only after no and then yes.
void FaceChildsThreat(int Child) {
  const char* const Caption = "Dítě";
  if (AskYesNo(State.ChildName[Child] +
                   " má k tobě velmi malou oblibu. Jestli mu něco nekoupíš, bude chtít odejít. Koupíš mu něco?",
               Caption) ||
      !AskYesNo("Opravdu chceš opustit svoje dítě?", Caption))
    KeepChild(Child);
  else
    AbandonChild(Child);
}

// Tells the story only. With neither a fiancée nor a wife it shows nothing, and AdvancePregnancy
// still goes on with the birth.
void ShowLabour() {
  const char* const Caption = "Porod";
  if (State.PartnerStatus == psFiancee) {
    ShowInformation("Snoubenka uprostřed noci začne sténat. Ano, je to tady! Porod!", Caption);
    ShowInformation("Zavoláš sanitku. Ta přijede a naloží snoubenku i tebe a vyráží směr porodnice.", Caption);
  } else if (State.PartnerStatus == psWife) {
    ShowInformation("Manželka uprostřed noci začne sténat. Ano, je to tady! Porod!", Caption);
    ShowInformation("Zavoláš sanitku. Ta přijede a naloží manželku i tebe a vyráží směr porodnice.", Caption);
  } else {
    return;
  }
  ShowInformation("Tam již čekají doktoři. Všechno probíhá v nejlepším pořádku. Modlíš se aby to byl kluk.", Caption);
  ShowInformation("Už je to venku a je to...", Caption);
}

// A slot is free when its name is empty, whatever ChildCount says. High is the last valid index,
// hence the <=; -1 means every slot has a name.
int FreeChildSlot() {
  for (int Slot = 0; Slot <= State.ChildName.High; ++Slot)
    if (State.ChildName[Slot].empty()) return Slot;
  return -1;
}

}  // namespace

void ApplyBabaJagaPenalty() {
  State.DatingPlaceOpen[PartyInvitation] = 0;
  State.DatingPlaceOpen[ExhibitionInvitation] = 0;
  // The invitations above are withdrawn in any case; the loss of popularity and money needs her
  // presence.
  if (State.BabaJagaPresent != 1) return;
  WriteLog("Snížení obliby kvůli Babě Jaze");
  // A popularity of 0 wraps to 255 here; ClampedPopularity in RunFamilyCrises reads it back as 0.
  for (int Child = 0; Child < State.ChildCount; ++Child)
    if (State.ChildMarried[Child] == 0) State.ChildPopularity[Child] -= 1;
  AddMoney(mkOther, -1000);
}

void RunFamilyCrises() {
  // The draw is made and the point taken whatever the partner's status; only a wife can then
  // threaten divorce.
  if (DrawFamilyRoll(3) == 0) State.PartnerPopularity -= 1;
  // The draw stands before the marriage test, so married children use up a random number too.
  for (int Child = 0; Child < State.ChildCount; ++Child)
    if (DrawFamilyRoll(5) == 0 && State.ChildMarried[Child] == 0) State.ChildPopularity[Child] -= 1;
  // Clamping must come before the test for 0: a popularity of 0 that lost a point holds 255 and
  // would otherwise miss the crisis.
  State.PartnerPopularity = ClampedPopularity(State.PartnerPopularity);
  if (State.PartnerStatus == psWife && State.PartnerPopularity == 0) FaceWifesThreat();
  for (int Child = 0; Child < State.ChildCount; ++Child) {
    if (State.ChildMarried[Child] != 0) continue;
    State.ChildPopularity[Child] = ClampedPopularity(State.ChildPopularity[Child]);
    if (State.ChildPopularity[Child] == 0) FaceChildsThreat(Child);
  }
}

void AdvancePregnancy() {
  // 0 means no pregnancy and stays 0. A value of 1 becomes 2, 3 and then 4, so the birth comes on
  // the third call.
  if (State.Pregnancy > 0) State.Pregnancy += 1;
  if (State.Pregnancy != 4) return;
  State.Pregnancy = 0;
  ShowFamilyTab();
  RefreshScreen();
  ShowLabour();
  const char* const Caption = "Porod";
  Application->ProcessMessages();
  const bool Boy = Random(2) == 0;
  ShowInformation("...", Caption);
  // Worked out once, so the sum named in the box is the sum charged below.
  const int64_t Cost = IndexedAmount(5000);
  if (Boy) {
    ShowInformation("...KLUK!!! Jásáš na celou porodnici. Je to kluk - tvůj nástupce!", Caption);
    ShowInformation("Spokojeně odjíždíš domů taxíkem. Tahle cesta tě stála " + IntToStr(Cost) + "Kč.", Caption);
    WriteLog("Narodil se ti kluk");
  } else {
    ShowInformation("...h o l k a... No nic, zkus to znovu.", Caption);
    ShowInformation("Nespokojeně odjíždíš domů taxíkem. Tahle cesta tě stála " + IntToStr(Cost) + "Kč.", Caption);
    WriteLog("Narodila se ti holka");
  }
  // Charged before the slot is looked for, so the birth is paid for even when no slot is free.
  AddMoney(mkFamily, -Cost);
  const int Slot = FreeChildSlot();
  if (Slot < 0) return;  // the family tab offers no conception with five children
  // A loaded position keeps the names apart from the other fields of the five slots, so a free
  // slot may still hold fields of its own: the newborn starts from a clear one.
  ClearChildSlot(Slot);
  State.ChildAge[Slot] = 0;
  State.ChildPopularity[Slot] = 10;
  State.ChildIsMale[Slot] = Boy ? 1 : 0;
  State.ChildBirthSeason[Slot] = State.Season;
  ShowInformation("Teď už stačí napsat jenom jméno. Vyber nějaké vhodné. Je to přece tvoje dítě.", Caption);
  OpenChildNameBox();
  // Raised last, once the newborn's fields are set, since ChildCount bounds the loops over the
  // children.
  State.ChildCount += 1;
}
