/*
 * Carries out the player's order to kill adults of one kind: a given number at once, or the whole
 * herd after a yes to the question. The killing itself is done by KillAdultAnimals and
 * KillWholeHerd; this code adds the log, the messages and the screen refresh.
 */
#include "state/animals/adult_killing.h"

#include <array>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/animals/killing.h"
#include "state/internal_error.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/screen_door.h"

namespace {

// Indexed by Kind, so the order must follow the kind numbers.
constexpr std::array<const char*, AnimalKindCount> KillAllQuestions = {
    "Opravdu chcete zabít všechny býky, krávy a tím i nenarozená telata?",
    "Opravdu chcete zabít všechny kozly, kozy a tím i nenarozená kůzlata?",
    "Opravdu chcete zabít všechny prasata, bachyně a tím i nenarozená selata?",
    "Opravdu chcete zabít všechny housery a husy?",
    "Opravdu chcete zabít všechny kohouty a slepice?",
    "Opravdu chcete zabít všechny samce i samice králíka?",
};

}  // namespace

void KillAdults(uint8_t Kind, int32_t Asked, int32_t PlacesTo) {
  // Checked first, before the log is written or the question table is read.
  if (Kind >= AnimalKindCount) RaiseIndexError(Kind, 0, AnimalKindCount - 1);
  if (Asked >= 1) {
    WriteLog("Chtěl si zabít " + IntToStr(Asked) + " zvířat typu " + IntToStr(Kind));
    if (KillAdultAnimals(Kind, Asked, PlacesTo).FewerThanAsked)
      Application->MessageBox("Bylo nastaveno více kusů zvířat, než máte. Proces zabíjení se ukončuje!.",
                              "Zabití dospělých", MB_ICONWARNING);
  } else {
    // Negative numbers come here as well as 0, and PlacesTo plays no part.
    WriteLog("Chtěl si možná zabít všechna zvířata typu " + IntToStr(Kind));
    if (Application->MessageBox(KillAllQuestions[Kind], "Zabití dospělých", MB_YESNO + MB_ICONQUESTION) == IDYES)
      KillWholeHerd(Kind);
  }
  RefreshScreen();
}
