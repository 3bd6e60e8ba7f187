// Event 13: a parcel from America for the well-off. White powder may be anthrax or hide a golden
// statue; the firefighters find out safely but at a price. Anthrax touched ends the game.
#include "state/economy/living_standard.h"
#include "state/economy/money.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/screen_door.h"
#include "turn/frame/boxes.h"
#include "turn/random/random_events.h"

namespace {

constexpr const char* Caption = "Balík";
// Shared by the anthrax and the statue, so the question does not give away which one the parcel
// holds.
constexpr const char* PowderQuestion = "Otevřel si balík. Je v něm nějaký bílý prášek. Pohrabeš se v prášku?";

// The player reads the text before the money is booked; an amount of 0 books nothing.
void ShowAndBook(const char* Text, int64_t Money) {
  ShowInformation(Text, Caption);
  if (Money != 0) AddMoney(mkOther, Money);
}

// Leaving the powder alone costs 30000, touching it ends the game.
void OpenAnthrax() {
  if (!AskYesNo(PowderQuestion, Caption)) {
    ShowAndBook("V prášku si se sice nepohrabal, ale stejnak si dostal snět slezinou. Naštěstí to nebylo tak "
                "vážné a po dvou měsících tě pustili z nemocice. Náklady na ošetření byly 30000Kč.",
                -30000);
    return;
  }
  ShowInformation("Bohužel to byl antrax a ty a celá tvoje rodina jste byli nakaženi snětí slezinou a nikdo z "
                  "vás ji nepřežil. Příště si dávej větší pozor!",
                  Caption);
  // Keep this the last step: the frame checks after the event whether the game still runs and then
  // stops the turn.
  ShowGameOver();
}

// The same question with the opposite outcome: touching the powder earns 30000, refusing leaves
// the money as it was.
void OpenStatue() {
  if (AskYesNo(PowderQuestion, Caption)) {
    ShowAndBook("V prášku byla zastrčena krásná zlatá soška. Na cedulce stálo, že to je dárek od příbuzných "
                "z Ameriky. Soška má cenu 30000Kč.",
                30000);
  } else {
    ShowInformation("Balík si nechal balíkem a okamžitě si ho spálil. Později si se šel podívat, co z toho "
                    "zbylo. Viděl si nějakou dříve zlatou a cennou, teď už ale ohořelou a bezcennou sošku. No "
                    "co se dá dělat.",
                    Caption);
  }
}

// The caller lets through only 50, 150 and 250, so the last branch is r = 150, the leaflets.
void OpenParcel(int32_t r) {
  if (r == 50) {
    OpenAnthrax();
  } else if (r == 250) {
    OpenStatue();
  } else {
    ShowInformation("Otevřel si balík. Nic zajímavého v něm nebylo. Jenom nějaké letáky.", Caption);
  }
}

// The same three contents seen by the firefighters: 50 earns 50000, 150 costs 10000, and 250 books
// nothing because they keep the statue as their pay. Refusing the call as well ends the event
// without any effect.
void CallFirefighters(int32_t r) {
  if (!AskYesNo("Zavoláš hasiče, aby se na ten balík podívali?", Caption)) return;
  if (r == 50) {
    ShowAndBook("Zavolal si tedy hasiče. Přijeli a balík opatrně odvezli do laboratoře. Tam zjistili, že to "
                "byl antrax! Jako odměnu za to, že si objevil na našem území antrax, dostáváš 50000Kč. Uf, "
                "bylo to o kousek.",
                50000);
  } else if (r == 150) {
    ShowAndBook("Zavolal si tedy hasiče. Přijeli a balík opatrně odvezli do laboratoře. Tam zjistili, že to "
                "byli nějaké reklamní letáky. Za výjezd hasičů zaplatíš 10000Kč.",
                -10000);
  } else {
    ShowInformation("Zavolal si tedy hasiče. Přijeli a balík opatrně odvezli do laboratoře. Tam zjistili, že "
                    "tam byla nějaká soška s lístem, že je to dárek od příbuzných z Ameriky. Nechali si ji, "
                    "jako zaplacení výjezdu hasičů.",
                    Caption);
  }
}

}  // namespace

// Standards from 6 upwards.
bool ParcelMayCome() { return GetLivingStandard() > 5; }

void RunParcelEvent(int32_t r) {
  // Three hits in Random(300), one chance in a hundred. r fixes the contents before the player is
  // asked anything, so the answers change only the outcome.
  if (r != 50 && r != 150 && r != 250) return;
  WriteLog("Obdržen neznámý balíček");
  if (AskYesNo("Dostal si balík, který jsi nečekal. Zpáteční adresa je USA. Otevřeš ho?", Caption)) {
    OpenParcel(r);
  } else {
    CallFirefighters(r);
  }
}
