/*
 * Prices and hands out gifts that raise the popularity of the wife or a child. A gift for the wife
 * is priced and booked in one call, GiveWifeGift. For a child the steps are separate: the
 * question, price and gain are looked up first, and GiveChildGift then books the gain and cost its
 * caller passes in.
 */
#include "state/family/gifts.h"

#include <algorithm>
#include <array>

#include "platform/rtl.h"
#include "state/economy/money.h"
#include "state/economy/price_index.h"
#include "state/family/popularity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/message_boxes.h"

namespace {

// Base serves twice: unscaled as the threshold, and through IndexedAmount as the price paid.
struct TWifeGift {
  int32_t Base;
  int Gain;
};
constexpr std::array<TWifeGift, 3> WifeGifts{{{5000, 1}, {10000, 2}, {20000, 4}}};

struct TChildGiftRow {
  const char* Question;
  int GainBelowFour, GainFromFour;
};
constexpr std::array<TChildGiftRow, 6> ChildGifts{{
    {"Tak oblečení koupíš svému dítěti. Bude tě to stát ", 1, 0},
    {"Tak CD-mana, aby mohlo poslouchat hudbu v lepší kvalitě. Bude tě to stát ", 2, 1},
    {"Kolo koupit dítěti je velmi zajímavá investice. Bude tě to stát ", 3, 2},
    {"Hm, hifi věž, tu bych si koupil taky. Bude tě to stát ", 5, 4},
    {"Stačí málo k dokonalosti. Bude tě to stát ", 6, 6},
    {"Chtěl bych být tvým dítětem. Bude tě to stát ", 10, 10},
}};

// Numbers past the end of the list count as the last gift, so the table lookups stay in range. The
// explicit uint8_t is needed because ChildGiftCount - 1 is not of that type and std::min wants two
// alike.
uint8_t KnownGift(uint8_t Gift) { return std::min<uint8_t>(Gift, ChildGiftCount - 1); }
const TChildGiftRow& ChildGiftOf(uint8_t Gift) { return ChildGifts[KnownGift(Gift)]; }

}  // namespace

int64_t WifeGiftThreshold(TFamilyChoice Size) { return WifeGifts[Size].Base; }

void GiveWifeGift(TFamilyChoice Size) {
  const TWifeGift& Gift = WifeGifts[Size];
  ChangePopularity(State.PartnerPopularity, Gift.Gain);
  AddMoney(mkFamily, -IndexedAmount(Gift.Base));
}

int64_t ChildGiftPrice(uint8_t Gift) { return IndexedAmount(ChildGiftBasePrice[KnownGift(Gift)]); }

std::string ChildGiftQuestion(uint8_t Gift) {
  return ChildGiftOf(Gift).Question + IntToStr(ChildGiftPrice(Gift)) + "Kč. Chceš to koupit?";
}

// The CD gift adds 2 at popularity 3 but only 1 at popularity 4. Clothes add nothing from 4 up,
// which is the zero case GiveChildGift reports separately.
int ChildGiftGain(uint8_t Gift, uint8_t Popularity) {
  const TChildGiftRow& Row = ChildGiftOf(Gift);
  return Popularity < 4 ? Row.GainBelowFour : Row.GainFromFour;
}

void GiveChildGift(int Gain, int Child, int64_t Cost) {
  if (Gain == 0)
    ShowInformation("To co si právě udělal nezvedlo nijak jeho oblibu k tobě, ale stálo tě to " + IntToStr(Cost) +
                        "Kč.",
                    "Dítě");
  else
    ShowInformation("Jeho obliba k tobě se zvedla o " + IntToStr(Gain) + " a zaplatil si za to " + IntToStr(Cost) +
                        "Kč.",
                    "Dítě");
  AddMoney(mkFamily, -Cost);
  ChangePopularity(State.ChildPopularity[Child], Gain);
  WriteLog("Zvednuta obliba k dítěti");
}
