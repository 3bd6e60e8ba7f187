/*
 * Turns the score of the bribe dialogue into a verdict and carries it out. HoldDivorceCourt
 * adjusts the score, removes an abandoned child, counts the unmarried ones and finds the matching
 * row of Verdicts. ApplyCourtVerdict then takes the money and passes a number of children to
 * GiveUpChildren, where the player chooses who goes.
 */
#include "state/family/divorce_court.h"

#include <array>
#include <string>

#include "platform/rtl.h"
#include "state/buildings/capacity.h"
#include "state/economy/living_standard.h"
#include "state/economy/money.h"
#include "state/family/children.h"
#include "state/family/popularity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/message_boxes.h"

namespace {

const char* const CourtCaption = "Soud";

struct TVerdict {
  int ScoreFrom, ScoreTo, Divisor;
  const char* ShareText;
  double ChildDivisor;
};

// The score ranges must join without gaps or overlaps, because the lookup applies each row that
// matches. A starting score of -2 to 2 ends between -5 and 6 after the adjustments, which the
// table covers.
constexpr std::array<TVerdict, 7> Verdicts{{
    {-6, -3, 4, "čtvrtinu", 1.3},
    {-2, -2, 6, "šestinu", 1.5},
    {-1, -1, 8, "osminu", 1.6},
    {0, 0, 10, "desetinu", 2.0},
    {1, 1, 12, "dvanáctinu", 2.5},
    {2, 2, 15, "patnáctinu", 3.0},
    {3, 6, 20, "dvacetinu", 5.0},
}};

int AdjustedScore(int Score, const TDivorceCase& Case) {
  // A gap of exactly 2 either way changes nothing. Player 8 against wife 5 is a gap of 3 and adds
  // a point, so a 0 becomes 1 and her share falls from a tenth to a twelfth.
  const int WealthGap = GetLivingStandard() - State.PartnerLivingStandard;
  if (WealthGap < -2) Score -= 1;
  if (WealthGap > 2) Score += 1;
  if (Case.WantsToAbandon) Score -= 1;
  if (Case.PartnerWasFertile) Score += 1;
  if (GetFreeCapacity(bkTemple) > 9) Score += 1;
  const int Government = PopularityValue(State.PartyPopularity[ptGovernment]);
  if (Government > 7) Score += 1;
  if (Government < 3) Score -= 1;
  return Score;
}

int UnmarriedChildren() {
  int Count = 0;
  for (int Slot = 0; Slot < State.ChildCount; ++Slot)
    if (State.ChildMarried[Slot] == 0) ++Count;
  return Count;
}

}  // namespace

void HoldDivorceCourt(int Score, const TDivorceCase& Case) {
  WriteLog("Začátek soudu o rozvod");
  Score = AdjustedScore(Score, Case);
  if (Case.WantsToAbandon) {
    // Comes before the count, so this child does not raise the number to give up, and before
    // GiveUpChildren, whose removals could shift ChildIndex to another child.
    RemoveChild(Case.ChildIndex);
    ShowInformation("Manželka si nechá to dítě, které si chtěl opustit.", CourtCaption);
  }
  const int Unmarried = UnmarriedChildren();
  ShowInformation("A začal soud. Zde je rozsudek:", CourtCaption);
  ShowInformation("...", CourtCaption);
  for (const TVerdict& Verdict : Verdicts)
    if (Score >= Verdict.ScoreFrom && Score <= Verdict.ScoreTo)
      ApplyCourtVerdict(Verdict.Divisor, Verdict.ShareText, Verdict.ChildDivisor, Unmarried);
  ShowInformation("No a to je vše přátelé!!!", CourtCaption);
  WriteLog("Konec soudu o rozvod");
}

void ApplyCourtVerdict(int Divisor, const char* ShareText, double ChildDivisor, int Unmarried) {
  const int64_t NetWorth = State.CompanyValue + State.Money - State.Debt;
  AddMoney(mkFamily, -(NetWorth / Divisor));
  ShowInformation(std::string("Manželka si vezme v penězích ") + ShareText + " společného majetku a peněz.",
                  CourtCaption);
  // Five unmarried children at 1.3 give 3.84, so 3 must go. As each divisor in Verdicts is above
  // 1, a single unmarried child always stays.
  const int Count = static_cast<int>(Trunc(Unmarried / ChildDivisor));
  WriteLog(std::string("Manželka si vzala ") + ShareText + " tvého majetku");
  GiveUpChildren(Count);
}

void GiveUpChildren(int Count) {
  const char* const Caption = "Opuštění dítěte";
  // A no leaves Count as it is, so refusing every child only starts another round of questions.
  while (Count > 0 && State.ChildCount > 0) {
    bool Asked = false;
    for (int Slot = 0; Slot < State.ChildCount && Count > 0; ++Slot) {
      if (State.ChildMarried[Slot] != 0) continue;
      Asked = true;
      ShowInformation("Můsíš opustit " + IntToStr(Count) + " děti. Teď se jedná o toto: Jméno: " +
                          State.ChildName[Slot] + ", věk: " + IntToStr(State.ChildAge[Slot]) +
                          (State.ChildIsMale[Slot] == 1 ? ", pohlaví: muž, obliba: " : ", pohlaví: žena, obliba: ") +
                          IntToStr(State.ChildPopularity[Slot]) + ".",
                      Caption);
      if (AskYesNo("Opustíš ho?", Caption)) {
        RemoveChild(Slot);
        --Count;
      }
    }
    if (!Asked) break;
  }
}
