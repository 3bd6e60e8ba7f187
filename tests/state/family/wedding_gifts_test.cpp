/*
 * Checks what a wedding, a gift to the wife and a gift to a child do to popularity and to the
 * money booked under mkFamily. The parameterised tests set up a partner or a child through the
 * FamilyTest helpers, set the price index where the case needs one, make the call under test and
 * then read State and Booked. Spending is booked as a negative sum, so the cases hold positive
 * costs and the tests negate them.
 */
#include <gtest/gtest.h>
#include <ostream>

#include "family/family_fixture.h"
#include "state/family/gifts.h"
#include "state/family/wedding.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "support/printed_name.h"

namespace {

// StatusAfter and PopularityAfter together name the outcome: psSingle means she left, psWife with
// 4 that she married offended, psWife with 6 that she was content.
struct TWeddingCase {
  TFamilyChoice Size;
  int Wealth, Wits, PriceIndex;
  uint8_t StatusAfter;
  int PopularityAfter;  // from 6
  int64_t Cost;
};

void PrintTo(const TWeddingCase& Case, std::ostream* Out) {
  // Indexed by the enum value, so the names must stand in the order of TFamilyChoice.
  const char* const Sizes[] = {"small", "medium", "large"};
  *Out << Sizes[Case.Size] << " wealth " << Case.Wealth << " wits " << Case.Wits << " index " << Case.PriceIndex;
}

class WeddingTest : public FamilyTest, public testing::WithParamInterface<TWeddingCase> {};

TEST_P(WeddingTest, SheLeavesIsOffendedOrMarriesAtHerFamilysShare) {
  const TWeddingCase& Case = GetParam();
  GivePartner(psFiancee, 6, Case.Wealth, Case.Wits);
  State.PriceIndex = Case.PriceIndex;
  MarryFiancee(Case.Size);
  EXPECT_EQ(State.PartnerStatus, Case.StatusAfter);
  EXPECT_EQ(State.PartnerPopularity, Case.PopularityAfter);
  EXPECT_EQ(Booked(mkFamily), -Case.Cost);
  // The help count is 3 once she is a wife, offended or not, and 0 when she has left.
  EXPECT_EQ(State.FatherInLawHelpLeft, Case.StatusAfter == psWife ? 3 : 0);
}

// The cost is the size's base sum, scaled by the index, less a tenth of it for each point of
// wealth: medium at index 150 is 15000 - 1500 x 10 = 0. The first two rows differ only in wits,
// where 3 makes her leave and 6 makes her marry offended.
INSTANTIATE_TEST_SUITE_P(
    Sizes, WeddingTest,
    testing::Values(TWeddingCase{fcSmall, 6, 3, 100, psSingle, 6, 0},       // she leaves
                    TWeddingCase{fcSmall, 6, 6, 100, psWife, 4, 400},       // offended, 1000 - 100 x 6
                    TWeddingCase{fcSmall, 2, 0, 100, psWife, 6, 800},       // a poor girl takes any
                    TWeddingCase{fcMedium, 6, 6, 100, psWife, 4, 4000},     // 10000 - 1000 x 6
                    TWeddingCase{fcMedium, 8, 4, 100, psSingle, 6, 0},
                    TWeddingCase{fcMedium, 10, 7, 150, psWife, 6, 0},       // her family pays it all
                    TWeddingCase{fcLarge, 10, 0, 100, psWife, 6, 0},        // never leaves, never offended
                    TWeddingCase{fcLarge, 6, 3, 150, psWife, 6, 30000}), TPrintedName());   // 75000 - 7500 x 6

struct TWifeGiftCase {
  TFamilyChoice Size;
  int Before, After;
  int64_t Cost;  // at price index 150
};

void PrintTo(const TWifeGiftCase& Case, std::ostream* Out) {
  const char* const Sizes[] = {"small", "medium", "large"};
  *Out << Sizes[Case.Size] << " from " << Case.Before;
}

class WifeGiftTest : public FamilyTest, public testing::WithParamInterface<TWifeGiftCase> {};

TEST_P(WifeGiftTest, NoGiftLiftsHerAboveTen) {
  const TWifeGiftCase& Case = GetParam();
  GivePartner(psWife, Case.Before, 3, 3);
  State.PriceIndex = 150;
  GiveWifeGift(Case.Size);
  EXPECT_EQ(State.PartnerPopularity, Case.After);
  EXPECT_EQ(Booked(mkFamily), -Case.Cost);
}

// At index 150 the small gift's base of 5000 costs 7500, and the full price is booked even from
// 10, where nothing can be gained. The last row ends below the cap and so fixes the large gift's
// gain at 9 - 5 = 4.
INSTANTIATE_TEST_SUITE_P(Bounds, WifeGiftTest,
                         testing::Values(TWifeGiftCase{fcSmall, 10, 10, 7500}, TWifeGiftCase{fcSmall, 9, 10, 7500},
                                         TWifeGiftCase{fcMedium, 9, 10, 15000}, TWifeGiftCase{fcLarge, 8, 10, 30000},
                                         TWifeGiftCase{fcLarge, 5, 9, 30000}), TPrintedName());

// These are the bases the costs above are scaled from: 50000 for a large wedding becomes 75000 at
// index 150.
TEST(FamilyThresholds, ButtonsAskForUnscaledCrowns) {
  EXPECT_EQ(WeddingThreshold(fcSmall), 1000);
  EXPECT_EQ(WeddingThreshold(fcMedium), 10000);
  EXPECT_EQ(WeddingThreshold(fcLarge), 50000);
  EXPECT_EQ(WifeGiftThreshold(fcSmall), 5000);
  EXPECT_EQ(WifeGiftThreshold(fcMedium), 10000);
  EXPECT_EQ(WifeGiftThreshold(fcLarge), 20000);
}

struct TChildGiftCase {
  uint8_t Gift;
  int Before, After;
};

void PrintTo(const TChildGiftCase& Case, std::ostream* Out) {
  const char* const Gifts[] = {"clothes", "CD player", "bike", "hi-fi", "Pentium 3", "Pentium 4"};
  *Out << Gifts[Case.Gift] << " from " << Case.Before;
}

class ChildGiftTest : public FamilyTest, public testing::WithParamInterface<TChildGiftCase> {};

TEST_P(ChildGiftTest, TheGainDependsOnWhetherTheChildIsBelowFour) {
  const TChildGiftCase& Case = GetParam();
  GiveChildren(1);
  // Must follow GiveChildren, which sets popularity 5.
  State.ChildPopularity[0] = static_cast<uint8_t>(Case.Before);
  // The gain is worked out from the popularity before the gift; GiveChildGift is handed the gain,
  // the slot and the price, not the kind of gift.
  GiveChildGift(ChildGiftGain(Case.Gift, State.ChildPopularity[0]), 0, ChildGiftPrice(Case.Gift));
  EXPECT_EQ(State.ChildPopularity[0], Case.After);
  EXPECT_EQ(Booked(mkFamily), -ChildGiftPrice(Case.Gift));
}

// A hi-fi brings 5 below four and 4 from four on, so 3 and 4 both end at 8; clothes bring 1 or
// nothing.
INSTANTIATE_TEST_SUITE_P(Gains, ChildGiftTest,
                         testing::Values(TChildGiftCase{cgHifi, 3, 8}, TChildGiftCase{cgHifi, 4, 8},
                                         TChildGiftCase{cgClothes, 4, 4}, TChildGiftCase{cgClothes, 3, 4},
                                         TChildGiftCase{cgPentium4, 2, 10}, TChildGiftCase{cgBike, 9, 10}), TPrintedName());

TEST_F(FamilyTest, AGiftThatGainsNothingStillCostsAndSaysSo) {
  GiveChildren(1);
  State.PriceIndex = 120;
  EXPECT_EQ(ChildGiftQuestion(cgClothes), "Tak oblečení koupíš svému dítěti. Bude tě to stát 1200Kč. Chceš to koupit?");
  // The child stands at 5, not below four, so clothes gain 0; 1200 is the price just quoted at
  // index 120.
  GiveChildGift(0, 0, 1200);
  EXPECT_EQ(NewBoxTexts().back(), "To co si právě udělal nezvedlo nijak jeho oblibu k tobě, ale stálo tě to 1200Kč.");
  EXPECT_EQ(Booked(mkFamily), -1200);
}

}  // namespace
