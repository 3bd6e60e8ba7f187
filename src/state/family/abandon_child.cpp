/*
 * Decides what happens when the player gives a child away. Without a partner the fee is booked and
 * the child removed at once. Otherwise the partner's popularity, living standard and intelligence
 * pick one row of an answer table, and that row gives both the answer and the popularity it costs.
 * Consent lowers popularity, books the fee and removes the child; a refusal only lowers
 * popularity; the last answer hands over to RunDivorce.
 */
#include "state/family/abandon_child.h"

#include <array>
#include <string>

#include "platform/rtl.h"
#include "state/economy/money.h"
#include "state/family/children.h"
#include "state/family/divorce.h"
#include "state/family/popularity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/message_boxes.h"

namespace {

const char* const Caption = "Opuštění dítěte";
// The text in AllowChildAbandonment spells out 1000Kč, so a change here needs a change there.
constexpr int64_t ChildHomeFee = 1000;

enum TAnswer : uint8_t { anAllow, anRefuse, anDivorce, anRefuseToOne };

// The partner's answer, read from the top: the first row whose popularity, wealth and
// intelligence ranges all hold. anRefuseToOne refuses with a loss that leaves her at 1.
struct TAnswerRow {
  // Each range includes both of its ends, and Top leaves one open upwards.
  int PopularityFrom, PopularityTo, WealthFrom, WealthTo, WitsFrom, WitsTo;
  TAnswer Answer;
  uint8_t WifeLoss, ChildrenLoss, ChildLoss;
};

constexpr int Top = 255;
// The rows are tried in order, and only the last two overlap: popularity 0 to 3 with wealth 0 or 1
// and wits of 8 or more must meet anRefuseToOne before the divorce row that takes the rest.
// Popularity 9, wealth 3 and wits 5 stop at the third row: consent, for 2 points from her and 2
// from each child.
constexpr std::array<TAnswerRow, 17> AnswerRows{{
    {8, 10, 0, 1, 0, Top, anAllow, 0, 1, 0},
    {8, 10, 2, 4, 7, Top, anAllow, 1, 2, 0},
    {8, 10, 2, 4, 3, 6, anAllow, 2, 2, 0},
    {8, 10, 2, 4, 0, 2, anRefuse, 4, 3, 3},
    {8, 10, 5, Top, 8, Top, anAllow, 2, 3, 0},
    {8, 10, 5, Top, 3, 7, anRefuse, 4, 3, 3},
    {8, 10, 5, Top, 0, 2, anDivorce, 0, 0, 0},
    {4, 7, 0, 1, 7, Top, anAllow, 1, 2, 0},
    {4, 7, 0, 1, 3, 6, anAllow, 2, 2, 0},
    {4, 7, 0, 1, 0, 2, anRefuse, 3, 3, 2},
    {4, 7, 2, 4, 8, Top, anAllow, 2, 3, 0},
    {4, 7, 2, 4, 3, 7, anRefuse, 3, 3, 2},
    {4, 7, 2, 4, 0, 2, anDivorce, 0, 0, 0},
    {4, 7, 5, Top, 8, Top, anRefuse, 3, 3, 2},
    {4, 7, 5, Top, 0, 7, anDivorce, 0, 0, 0},
    {0, 3, 0, 1, 8, Top, anRefuseToOne, 0, 2, 2},
    {0, 3, 0, Top, 0, Top, anDivorce, 0, 0, 0},
}};

bool Within(int Value, int From, int To) { return Value >= From && Value <= To; }

const TAnswerRow& PartnerAnswer(int Popularity, int Wealth, int Wits) {
  for (const TAnswerRow& Row : AnswerRows)
    if (Within(Popularity, Row.PopularityFrom, Row.PopularityTo) && Within(Wealth, Row.WealthFrom, Row.WealthTo) &&
        Within(Wits, Row.WitsFrom, Row.WitsTo))
      return Row;
  // For a popularity of 0 to 10 and other values of 0 to 255 some row above has matched already;
  // this return completes the function.
  return AnswerRows.back();
}

bool IsFiancee() { return State.PartnerStatus == psFiancee; }

std::string PartnerLossText(uint8_t WifeLoss, uint8_t ChildrenLoss) {
  return "Stojí tě to " + IntToStr(WifeLoss) + (IsFiancee() ? " obliby u snoubenky a " : " obliby u manželky a ") +
         IntToStr(ChildrenLoss) + " obliby u všech dětí.";
}

// Plain byte decrement of every named child (the one to be given away included).
void LowerChildrenPopularity(uint8_t Loss) {
  // High is itself a valid slot, so the bound is inclusive; an empty name marks a slot to skip.
  for (int Slot = 0; Slot <= State.ChildName.High; ++Slot)
    if (!State.ChildName[Slot].empty()) State.ChildPopularity[Slot] -= Loss;
}

void AllowChildAbandonment(int Index, uint8_t WifeLoss, uint8_t ChildrenLoss) {
  ShowInformation(std::string(IsFiancee() ? "Snoubenka" : "Manželka") +
                      " tedy souhlasí s tím, že toto dítě dáte do dětského domova nebo čeho.",
                  Caption);
  ShowInformation(PartnerLossText(WifeLoss, ChildrenLoss) + " A pak ještě 1000Kč za přijmutí dítěte.", Caption);
  ChangePopularity(State.PartnerPopularity, -WifeLoss);
  LowerChildrenPopularity(ChildrenLoss);
  AddMoney(mkFamily, -ChildHomeFee);
  WriteLog("Opustění povoleno, obliba u manželky -" + IntToStr(WifeLoss) + " obliba u zbytku dětí -" +
           IntToStr(ChildrenLoss));
  // Comes last, so the slots are still in place while the loss is applied to them.
  RemoveChild(Index);
}

void RefuseChildAbandonment(int Index, uint8_t WifeLoss, uint8_t ChildrenLoss, uint8_t ChildLoss) {
  ShowInformation(std::string(IsFiancee() ? "Snoubenka" : "Manželka") +
                      " nesouhlasí s tím, že toto dítě dáte do dětského domova nebo čeho.",
                  Caption);
  ShowInformation(PartnerLossText(WifeLoss, ChildrenLoss) + " A jěště navíc další " + IntToStr(ChildLoss) +
                      " obliby u dítěte, které si chtěl opustit.",
                  Caption);
  State.PartnerPopularity -= WifeLoss;
  LowerChildrenPopularity(ChildrenLoss);
  // Comes on top of the loss for all children: a row with 3 and 3 costs this child 6.
  State.ChildPopularity[Index] -= ChildLoss;
  WriteLog("Opustění zakázáno, obliba u manželky -" + IntToStr(WifeLoss) + " obliba u zbytku dětí -" +
           IntToStr(ChildrenLoss) + " obliba u toho dítěte -" + IntToStr(ChildLoss));
}

void AnswerAsPartner(int Index) {
  // A byte that ran below 0 reads 0, one above 10 reads 10.
  const uint8_t Popularity = ClampedPopularity(State.PartnerPopularity);
  const TAnswerRow& Row = PartnerAnswer(Popularity, State.PartnerLivingStandard, State.PartnerIntelligence);
  switch (Row.Answer) {
    case anAllow:
      AllowChildAbandonment(Index, Row.WifeLoss, Row.ChildrenLoss);
      break;
    case anRefuse:
      RefuseChildAbandonment(Index, Row.WifeLoss, Row.ChildrenLoss, Row.ChildLoss);
      break;
    case anRefuseToOne:
      // Her popularity ends at 1; one already at 0 loses nothing and stays there.
      RefuseChildAbandonment(Index, Popularity > 0 ? static_cast<uint8_t>(Popularity - 1) : 0, Row.ChildrenLoss,
                             Row.ChildLoss);
      // The loss above was 0, so a byte that had run below 0 would still be out of range; this
      // stores the 0 it was read as. A popularity of 3 instead loses 2 and ends at 1.
      if (Popularity == 0) State.PartnerPopularity = 0;
      break;
    case anDivorce:
      // The zero losses in a divorce row are not used.
      RunDivorce(Index, true);
      break;
  }
}

}  // namespace

void AbandonChild(int Index) {
  WriteLog("Začátek opoustění dítěte");
  if (State.PartnerStatus == psSingle) {
    ShowInformation(
        "Jelikož nemáš snoubenku ani manželku, není nikdo, kdo by ti zabránil v opuštění tvého dítěte.", Caption);
    AddMoney(mkFamily, -ChildHomeFee);
    WriteLog("Opustění povoleno, protože nemáš manželku");
    RemoveChild(Index);
  } else {
    AnswerAsPartner(Index);
  }
  WriteLog("Konec opoustění dítěte");
}
