/*
 * Decides whether the fiancée accepts the chosen wedding and what it costs the player.
 * MarryFiancee weighs her family's living standard and her wits against the row of the Weddings
 * table for that size; if she stays, HoldWedding makes her the wife and returns the cost, which
 * MarryFiancee then books to the family money. The table is indexed by TFamilyChoice, so its rows
 * must keep the order of that enum.
 */
#include "state/family/wedding.h"

#include <array>
#include <string>

#include "platform/rtl.h"
#include "state/economy/money.h"
#include "state/economy/price_index.h"
#include "state/family/popularity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/message_boxes.h"
#include "state/screen_door.h"

namespace {

struct TWedding {
  int32_t Size;       // the wedding's base crowns, also its threshold
  int32_t PerWealth;  // base crowns her family's standard takes off
  int LeavesFrom;     // she leaves at this standard and more (with low wits); above 10 never
  int OffendedFrom;   // she is offended at this standard and more (with wits below 7)
  const char* Message;
};

// One above the highest standard of 10, so the comparison with it does not succeed.
constexpr int Never = 11;
constexpr std::array<TWedding, 3> Weddings{{
    {1000, 100, 5, 3, "A byla svatba, sice jenom malá, ale stálo to za to."},
    {10000, 1000, 8, 6, "A byla svatba, svatba jako každá jiná. Vše proběhlo v nejlepším pořádku."},
    {50000, 5000, Never, Never,
     "A byla svatba, obrovská svatba. Všem se velice líbila a všichni o ní ještě dlouho budou povídat."},
}};

const char* const Caption = "Svatba";

}  // namespace

int64_t WeddingThreshold(TFamilyChoice Size) { return Weddings[Size].Size; }

int64_t HoldWedding(TFamilyChoice Size) {
  const TWedding& Wedding = Weddings[Size];
  ShowInformation(Wedding.Message, Caption);
  // Both amounts are indexed before the subtraction. At an unchanged price level a medium wedding
  // with standard 4 costs 10000 - 4 * 1000 = 6000.
  const int64_t Cost =
      IndexedAmount(Wedding.Size) - IndexedAmount(Wedding.PerWealth) * State.PartnerLivingStandard;
  State.FatherInLawHelpLeft = 3;
  State.PartnerStatus = psWife;
  WriteLog("Svatba stojí " + IntToStr(Cost) + " Kč");
  return Cost;
}

void MarryFiancee(TFamilyChoice Size) {
  const TWedding& Wedding = Weddings[Size];
  const int Wealth = State.PartnerLivingStandard, Wits = State.PartnerIntelligence;
  // Leaving is tested first because its limits lie inside those for taking offence. For a small
  // wedding, standard 5 with wits 4 makes her leave, while standard 5 with wits 5 only offends
  // her.
  if (Wealth >= Wedding.LeavesFrom && Wits < 5) {
    ShowInformation("Tvoje snoubenka se urazila tím, jak malou svatbu ji chceš udělat a odešla od tebe!", Caption);
    State.PartnerStatus = psSingle;
  } else {
    if (Wealth >= Wedding.OffendedFrom && Wits < 7) {
      ShowInformation(
          "Tvoje snoubenka se urazila tím, jak malou svatbu ji chceš udělat a její obliba tebe se snížila o 2.",
          Caption);
      State.PartnerPopularity -= 2;
    }
    const int64_t Cost = HoldWedding(Size);
    AddMoney(mkFamily, -Cost);
    ShowInformation("Z tvé strany na ni byly náklady " + IntToStr(Cost) + "Kč.", Caption);
  }
  RefreshScreen();
}
