/*
 * Plays out the player's wish for a child with a fiancée or a wife. TryForChild picks the branch
 * by partner status, and each branch may end in a refusal, which costs popularity or, with a
 * fiancée, the engagement, or go on to TryConception, where a draw settles the result. The
 * partner's wits, wealth and beauty shape the odds of a refusal.
 */
#include "state/family/child_wish.h"

#include "platform/rtl.h"
#include "state/economy/living_standard.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/message_boxes.h"
#include "state/screen_door.h"

namespace {

const char* const Caption = "Dítě";

bool IsFiancee() { return State.PartnerStatus == psFiancee; }

// A draw whose range narrows with her beauty: Pretty above 6, Plain 4..6, below that Homely.
int DrawByBeauty(int Pretty, int Plain, int Homely) {
  // Callers treat the lowest results as a refusal, so a narrower range makes it likelier: with 3,
  // 4 and 6 the result 0 comes one time in three, four or six.
  const int Beauty = State.PartnerBeauty;
  return Random(Beauty > 6 ? Pretty : Beauty >= 4 ? Plain : Homely);
}

bool TalkHerRound() { return AskYesNo("Snoubence se moc nechce, chceš jí to skusit vymluvit?", Caption); }

void AskFiancee() {
  if (!State.ChildName[0].empty()) {
    ShowInformation("Snoubenka již nechce žádné další dítě před svatbou.", Caption);
    return;
  }
  if (!AskYesNo("Doopravdy to chceš zkusit, i když ještě nejste oddáni?", Caption)) return;
  const int Wits = State.PartnerIntelligence, Wealth = State.PartnerLivingStandard;
  // Tested from the strictest down: wits 3 with wealth 3 ends the engagement without a draw, wits
  // 3 with wealth 2 falls to the next test, and wits of 8 or more or a wealth of 0 go straight to
  // conception.
  if (Wits < 4 && Wealth > 2) {
    LoseFiancee();
  } else if (Wits < 6 && Wealth > 1) {
    // A no here leaves her popularity and the engagement as they were.
    if (!TalkHerRound()) return;
    const int R = DrawByBeauty(3, 4, 6);
    if (R == 0)
      LoseFiancee();
    else if (R == 1)
      RejectChildWish();
    else
      TryConception();
  } else if (Wits < 8 && Wealth > 0) {
    if (!TalkHerRound()) return;
    if (DrawByBeauty(2, 3, 5) == 0)
      RejectChildWish();
    else
      TryConception();
  } else {
    TryConception();
  }
}

void AskWife() {
  // With a child already there she does not refuse; only the conception draw remains.
  if (!State.ChildName[0].empty()) {
    TryConception();
    return;
  }
  const int Standard = GetLivingStandard(), Wealth = State.PartnerLivingStandard;
  const int Wits = State.PartnerIntelligence, Beauty = State.PartnerBeauty;
  // A refusal comes one time in Range. Standard 3 against her 5, with wits 4 and beauty 6, gives
  // 2; standard 4 with the same values gives 3.
  int Range = 5;
  if (Standard + 1 < Wealth && Wits < 5 && Beauty > 5)
    Range = 2;
  else if (Standard < Wealth && Wits < 7 && Beauty > 3)
    Range = 3;
  if (Random(Range) == 0)
    RejectChildWish();
  else
    TryConception();
}

}  // namespace

void TryForChild() {
  WriteLog("Zkouška oplodnění manželky/snoubenky");
  if (State.PartnerStatus == psFiancee)
    AskFiancee();
  else if (State.PartnerStatus == psWife)
    AskWife();
}

void LoseFiancee() {
  ShowInformation("Tvoje snoubenka zásadně nechce dítě před svatbou. Naštvala se a odchází od tebe.", "Snoubenka");
  WriteLog("Odchod snoubenky kvůli tomu, že chceš dítě");
  State.PartnerStatus = psSingle;
  RefreshScreen();
}

void RejectChildWish() {
  if (IsFiancee()) {
    ShowInformation("Tvé snobence se do toho vůbec nechce, a proto se její obliba k tobě snižuje o 2.", Caption);
    State.PartnerPopularity -= 2;
  } else {
    ShowInformation("Tvoje manželka ještě nechce mít dítě, zkus to někdy jindy. Její obliba se snižuje o jeden.",
                    Caption);
    State.PartnerPopularity -= 1;
  }
  WriteLog("Snížena obliba u manželky/snoubenky, protože ještě nechce dítě");
  RefreshScreen();
}

void TryConception() {
  ShowInformation(IsFiancee() ? "Snoubenka nakonec svolila, že se pokusíte o dítě."
                              : "Manželka tedy řekla, že skusíte mít dítě.",
                  Caption);
  Randomize();
  // While PartnerFertility is 0, a 0 finds her infertile, 1 and 2 mean pregnancy, and 3 to 11 are
  // a failure that costs a point.
  const int R = Random(12);
  if (R == 0 && State.PartnerFertility == 0) {
    ShowWarning(IsFiancee() ? "Tvoje snoubenka není plodná. Doporučoval bych se rozejít."
                            : "Tvoje maželka není plodná. Doporučoval bych se rozvést.",
                Caption);
    State.PartnerFertility = 2;
    WriteLog("Neplodnost tvé manželky/snoubenky");
    RefreshScreen();
    // Without this return the 0 would also pass the test below and count as a success.
    return;
  }
  if (R < 3) {
    ShowInformation(IsFiancee() ? "Výborně! Povedlo se vám to. Tvoje snoubenka je těhotná!"
                                : "Výborně! Povedlo se vám to. Tvoje žena je těhotná!",
                    Caption);
    State.Pregnancy = 1;
    State.PartnerFertility = 1;
    WriteLog("Tvoje manželka/snoubenka je těhotná");
  } else {
    ShowInformation(std::string("Bohužel se vám to nepovedlo. Zkuste to někdy jindy. ") +
                        (IsFiancee() ? "Snoubenka je sklamaná." : "Manželka je sklamaná.") +
                        " Její obliba k tobě se snižuje o 1.",
                    Caption);
    State.PartnerPopularity -= 1;
    WriteLog("Nepovedlo se dostat tvoji manželku/snoubenku do jiného stavu");
  }
  RefreshScreen();
}
