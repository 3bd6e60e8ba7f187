// The children's birthdays, a grown daughter's proposal and a grown son's wish to take the farm
// over.
#include <algorithm>
#include <array>
#include <string>

#include "platform/rtl.h"
#include "state/economy/living_standard.h"
#include "state/economy/money.h"
#include "state/economy/price_index.h"
#include "state/family/popularity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/screen_door.h"
#include "turn/family/family_roll.h"
#include "turn/family/heir_family.h"
#include "turn/frame/boxes.h"
#include "turn/frame/event_context.h"
#include "turn/frame/phases.h"

namespace {

constexpr int AgeOfConsent = 18;

// The family a child marries into, by its standard 0-2, 3-4, 5-6, 7-8, 9-10.
int StandardBand(int Standard) {
  // The result indexes the five-entry arrays below, so it must stay within 0..4; the open ends on
  // both sides ensure that for whatever standard comes in.
  if (Standard <= 2) return 0;
  if (Standard <= 4) return 1;
  if (Standard <= 6) return 2;
  return Standard <= 8 ? 3 : 4;
}

constexpr std::array<const char*, 5> GroomFamilies{
    "Mladík je z velice chudé rodiny.", "Mladík je z horší střední vrstvy.", "Mladík je z lepší střední vrstvy.",
    "Mladík je z velmi vlivné a bohaté rodiny.", "Mladík je ... synem jednoho z nejvyšších představitelů EFS."};
constexpr std::array<const char*, 5> BrideFamilies{
    "Děvče je z velice chudé rodiny.", "Děvče je z horší střední vrstvy.", "Děvče je z lepší střední vrstvy.",
    "Devče je z velmi vlivné a bohaté rodiny.", "Devče je ... dcerou jednoho z nejvyšších představitelů EFS."};
// The daughter's wedding: the richer the groom's family, the more they pay themselves.
constexpr std::array<int32_t, 5> DaughterWeddingCosts{5000, 20000, 50000, 10000, 1000};

// Standards are stored in a byte: without the lower bound a standard of 0 with a step of -2 would
// be kept as 254.
int HeldStandard(int Standard) { return std::clamp(Standard, 0, 10); }

void CelebrateBirthday(int Child) {
  // A child grows a year older only in the quarter of its birth, so its age rises once in four
  // quarters.
  if (State.ChildBirthSeason[Child] != State.Season) return;
  State.ChildAge[Child] += 1;
  // The test is for equality, so the coming of age is announced once, at the step from 17 to 18.
  if (State.ChildAge[Child] != AgeOfConsent) return;
  ShowInformation(State.ChildIsMale[Child] == 1
                      ? "Výborně! Máš syna, který již může vést brumu. Dávej si na něho dobrý pozor."
                      : "Výborně! Máš dceru, která se již může dobře provdat. Dávej si na ní dobrý pozor.",
                  "Plnoletost");
  WriteLog("Dospělo dítě jménem " + State.ChildName[Child]);
}

void OfferDaughtersHand(int Daughter) {
  const char* const Caption = "Vdaní dcery";
  const int R = DrawFamilyRoll(100);
  // Ten values of 100 bring a groom. The test also guards the Steps lookup below, which is valid
  // for r 16..24 only; 58 takes the other branch there.
  if ((R < 16 || R > 24) && R != 58) return;
  ShowInformation("Tvoje dcera ti oznámila, že se chce vdát.", Caption);
  constexpr std::array<int, 9> Steps{-2, -1, -1, 0, 0, 0, 1, 1, 2};  // r 16..24
  const int Standard = GetLivingStandard();
  // At a living standard of 5, r 16 gives a groom of 3, r 24 one of 7 and r 58 one of 9. At 8, r
  // 58 would give 12 and is held to 10.
  const int Groom = R == 58 ? std::min(Standard + 4, 10) : HeldStandard(Standard + Steps[R - 16]);
  // Written before the question is asked; a refusal puts 0 back.
  State.ChildLivingStandard[Daughter] = static_cast<uint8_t>(Groom);
  ShowInformation(GroomFamilies[StandardBand(Groom)], Caption);
  const std::string& Name = State.ChildName[Daughter];
  if (AskYesNo("Provdáš mu svoji dceru jménem " + Name + "?", Caption)) {
    // The mark keeps ProcessChildren from offering her hand again and takes her out of the
    // household's feeding and the crises.
    State.ChildMarried[Daughter] = 1;
    State.ChildHelpLeft[Daughter] = 3;
    // Standard 6 falls in band 2 and costs a base of 50000; standard 9 falls in band 4 and costs
    // 1000.
    const int64_t Cost = IndexedAmount(DaughterWeddingCosts[StandardBand(Groom)]);
    TurnEvents.EventAmount = Cost;
    ShowInformation("A byla svatba. Náklady na ni byly s tvé strany - " + IntToStr(Cost) + "Kč.", Caption);
    WriteLog("Dcera jménem " + Name + " vdána");
    AddMoney(mkFamily, -Cost);
    ChangePopularity(State.ChildPopularity[Daughter], +2);
  } else {
    ShowInformation(
        "No tedy, dceru jsi neprovdal. Myslíš, že najdeš lepšího ženicha? Obliba u dcery se snižuje o 3.", Caption);
    State.ChildLivingStandard[Daughter] = 0;
    ChangePopularity(State.ChildPopularity[Daughter], -3);
  }
}

const char* const TakeoverCaption = "Převzetí brumy";

// What the son tells of his bride; r 61..65 also draws her family's standard.
void TellOfSonsBride(int Son, int R) {
  // The bounds on r must match those in HandFarmOver, which turns the same draw into single,
  // fiancée or wife; otherwise the son would take over with another status than the one he told
  // of.
  if (State.ChildMarried[Son] == 1) {
    ShowInformation("Je již delší dobu ženatý.", TakeoverCaption);
  } else if (R <= 59) {
    ShowInformation("Ještě ovšem nemá vyhlídnutu žádnou ženu.", TakeoverCaption);
  } else if (R == 60) {
    ShowInformation("Už má vyhlídnutou nějakou ženu, ale ještě se s ní nehodlá oženit a moc o ní neví.",
                    TakeoverCaption);
  } else {
    ShowInformation("Už se chce oženit za nějakou dívku.", TakeoverCaption);
    // R - 63 runs from -2 to 2. The result stays in the son's slot, where SetUpHeirFamily reads it
    // if he takes over with a wife now or as a married man later.
    const int Bride = HeldStandard(GetLivingStandard() + (R - 63));
    State.ChildLivingStandard[Son] = static_cast<uint8_t>(Bride);
    ShowInformation(BrideFamilies[StandardBand(Bride)], TakeoverCaption);
  }
}

void HandFarmOver(int Son, int R) {
  ShowInformation("Výborně! Po stisknutí OK se provede převod.", TakeoverCaption);
  // The old count is dropped and each brother or sister adds 3: with three children it becomes 6,
  // with an only son 0. This must precede SetUpHeirFamily, which sets ChildCount to 0.
  State.RelativesHelpLeft = 0;
  if (State.ChildCount > 1) State.RelativesHelpLeft = static_cast<uint8_t>(3 * (State.ChildCount - 1));
  uint8_t Mode = psWife;
  if (State.ChildMarried[Son] != 1) Mode = R <= 59 ? psSingle : R == 60 ? psFiancee : psWife;
  SetUpHeirFamily(Mode, Son);
  ShowInformation("Převod proběhl v pořádku!", TakeoverCaption);
  WriteLog("Převod brumy proběhl v pořádku");
  if (AskYesNo("Chcete přepsat svoje jméno nebo zkonvertovat (zdarma přeměna chrámů)?", TakeoverCaption))
    OfferCharacterChange();
}

void KeepFarm(int Son, int R) {
  ShowInformation("Nu tedy dobrá, počkáš, ale syn to určitě zkusí znovu. Snižuje se ti u něj obliba o 2.",
                  TakeoverCaption);
  ChangePopularity(State.ChildPopularity[Son], -2);
  // The wedding is offered only for r 61..65, the draws for which TellOfSonsBride has said that he
  // wants to marry.
  if (State.ChildMarried[Son] == 1 || R < 61) return;
  if (AskYesNo("Dovolíš mu se alespoň oženit?", TakeoverCaption)) {
    const int64_t Cost = IndexedAmount(5000);
    ShowInformation("No tedy tvůj syn se oženil, ale Brumu ještě nepřevzal. Náklady na svatbu - " + IntToStr(Cost) +
                        "Kč.",
                    TakeoverCaption);
    WriteLog("Syn jménem " + State.ChildName[Son] + " oženěn");
    AddMoney(mkFamily, -Cost);
    State.ChildMarried[Son] = 1;
    State.ChildHelpLeft[Son] = 3;
    State.ChildPopularity[Son] += 1;  // no bound: only unmarried children are clamped in the crises
  } else {
    ShowInformation("Takže si mu ani nedovolil se oženit. Ty si ale zlý otec! Jeho obliba k tobě se snižuje o 3.",
                    TakeoverCaption);
    ChangePopularity(State.ChildPopularity[Son], -3);
  }
}

void HearSonsDemand(int Son) {
  const int R = DrawFamilyRoll(100);
  // Eleven values of 100 start the talk, and a married son can bring it up too.
  if (R < 55 || R > 65) return;
  ShowInformation("Tvůj syn ti oznámil, že už ho nebaví čekat na tvoji smrt a že chce brumu převzít už teď!",
                  TakeoverCaption);
  TellOfSonsBride(Son, R);
  WriteLog("Syn chtěl převzít brumu");
  if (AskYesNo("Předáš mu tedy Brumu (budeš hrát za něj)?", TakeoverCaption))
    HandFarmOver(Son, R);
  else
    KeepFarm(Son, R);
}

}  // namespace

void ProcessChildren() {
  // ChildCount is read anew on each pass: after a handover it is 0, so the loop ends and no
  // cleared slot is visited.
  for (int Child = 0; Child < State.ChildCount; ++Child) {
    // The birthday comes first, so a child who turns 18 can already marry or make demands in the
    // same call.
    CelebrateBirthday(Child);
    if (State.ChildAge[Child] < AgeOfConsent) continue;
    if (State.ChildIsMale[Child] == 1)
      HearSonsDemand(Child);
    else if (State.ChildMarried[Child] == 0)
      OfferDaughtersHand(Child);
  }
}
