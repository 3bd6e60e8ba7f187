/*
 * Checks what a donation does to a party's popularity, the player's money, the log and the message
 * boxes. The amount is measured in units that differ by party, and the gain depends on the band it
 * falls in, the popularity before and, for Russia and the USA, the story stage. A donation to the
 * USA during its war may also be noticed by the EFS, which is decided by random draws that the
 * fixed clock steers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include <ostream>

#include "state/economy/donation.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "support/state_fixture.h"

namespace {

struct TDonationCase {
  const char* Name;
  uint8_t Party;
  uint8_t Stage;  // the party's story stage (Russia, USA)
  int32_t Amount;
  uint8_t Before, After;
  uint16_t Millisecond = 0;  // of the clock Randomize reads
  int EfsCut = 0;            // the EFS's lost favour, from 5
};

// GoogleTest finds this by the type's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const TDonationCase& Case, std::ostream* Out) { *Out << Case.Name; }

// The fixture also serves a plain TEST_F, which has no parameter, so SetUp must not call
// GetParam().
class DonationTest : public StateTest, public testing::WithParamInterface<TDonationCase> {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    State.Money = 100000000;
    State.PartyPopularity.Fill(5);
  }
};

// The favour a donation buys, never above 10; the USA's war may cost the EFS's favour.
TEST_P(DonationTest, RaisesThePopularityAndAlwaysCosts) {
  const TDonationCase& Case = GetParam();
  // Both stages can be set at once because a case donates to one party. The stage changes the
  // gain: ten units take Russia from 4 to 8 at stage 1, but only to 6 at stage 3.
  State.RussiaStoryStage = State.UsaStoryStage = Case.Stage;
  State.PartyPopularity[Case.Party] = Case.Before;
  // Must be set before the donation, which reseeds from the clock. The same time can mean
  // different things by band: at .250 a gift of 150 units to the USA is noticed and one of 100
  // units is not, while at .000 it is the other way round.
  FixedClock.When.Millisecond = Case.Millisecond;

  DonateMoney(Case.Amount, Case.Party);

  // The cap of 10 does not catch a wrapped byte: 254 raised by 2 is 256, which the byte holds as
  // 0.
  EXPECT_EQ(State.PartyPopularity[Case.Party], Case.After);
  // The full amount is paid even when it is below one unit and buys nothing, as with 9999 to the
  // government.
  EXPECT_EQ(State.Money, 100000000 - Case.Amount);
  EXPECT_EQ(State.TotalByKind[mkOther], -Case.Amount);
  // The favour stops at 0: the top band's cut of 6 from 5 would give -1. None of the cases donates
  // to the EFS itself, since this line expects it to start from 5.
  EXPECT_EQ(State.PartyPopularity[ptEfs], std::max(5 - Case.EfsCut, 0));
  // When the EFS notices, its box comes first and the one with the new popularity second.
  ASSERT_EQ(ScriptedHost.Boxes.size(), Case.EfsCut > 0 ? 2u : 1u);
  if (Case.EfsCut > 0) {
    EXPECT_EQ(ScriptedHost.Boxes[0].Text,
              "EFS zjistila, že dotuješ USA při válce proti Číně a Japonsku. Obliba EFS se snižuje o " +
                  std::to_string(Case.EfsCut) + ".");
  }
  for (const TMessageBoxRecord& Box : ScriptedHost.Boxes) EXPECT_EQ(Box.Caption, "Obliba");
}

// Band by band, in the party's unit u. At .000 s Randomize makes Random(6) = 2, Random(5) = 2,
// Random(4) = 1, Random(3) = 1, Random(2) = 0; at .250 s Random(3) = 0 and Random(2) = 0 but no other
// hit; at .007 s none.
INSTANTIATE_TEST_SUITE_P(
    Bands, DonationTest,
    testing::Values(TDonationCase{"GovernmentBelowUnit", ptGovernment, 0, 9999, 3, 3},
                    TDonationCase{"GovernmentUnitLow", ptGovernment, 0, 10000, 3, 4},
                    TDonationCase{"GovernmentUnitHigh", ptGovernment, 0, 10000, 7, 7},
                    TDonationCase{"VillageTenUnitsHigh", ptVillage, 0, 10000, 7, 8},
                    TDonationCase{"VillageFiftyUnitsLow", ptVillage, 0, 50000, 4, 7},
                    TDonationCase{"VillageFiftyUnitsFromNine", ptVillage, 0, 50000, 9, 10},
                    TDonationCase{"ChurchHundredFiftyUnits", ptChurch, 0, 150000, 4, 9},
                    TDonationCase{"ChurchHundredFiftyUnitsFromSeven", ptChurch, 0, 150000, 7, 10},
                    TDonationCase{"VillageTwoHundredUnits", ptVillage, 0, 200000, 2, 10},
                    TDonationCase{"GovernmentTwoHundredUnits", ptGovernment, 0, 2000000, 7, 10},
                    TDonationCase{"WrappedByteCountsAsLow", ptSan, 0, 100000, 254, 0},
                    TDonationCase{"RussiaEarlyTenUnits", ptRussia, 1, 1000000, 4, 8},
                    TDonationCase{"RussiaLateTenUnits", ptRussia, 3, 1000000, 4, 6},
                    TDonationCase{"RussiaEarlyUnitFromNine", ptRussia, 2, 100000, 9, 10},
                    TDonationCase{"RussiaEarlyFiftyUnits", ptRussia, 0, 5000000, 0, 10},
                    TDonationCase{"RussiaEarlyBelowUnit", ptRussia, 0, 99999, 4, 4},
                    TDonationCase{"UsaLateNobodyLooks", ptUsa, 5, 25000000, 3, 10},
                    TDonationCase{"UsaLateUnit", ptUsa, 5, 100000, 3, 4},
                    TDonationCase{"UsaWarUnitNoticed", ptUsa, 0, 100000, 3, 5, 0, 2},
                    TDonationCase{"UsaWarUnitUnnoticed", ptUsa, 0, 100000, 3, 5, 250},
                    TDonationCase{"UsaWarTenUnitsNoticed", ptUsa, 0, 1000000, 7, 10, 0, 4},
                    TDonationCase{"UsaWarFiftyUnitsNoticed", ptUsa, 4, 5000000, 3, 10, 0, 4},
                    TDonationCase{"UsaWarHundredUnitsNoticed", ptUsa, 4, 10000000, 3, 10, 0, 4},
                    TDonationCase{"UsaWarHundredUnitsUnnoticed", ptUsa, 4, 10000000, 3, 10, 250},
                    TDonationCase{"UsaWarHundredFiftyUnitsNoticed", ptUsa, 1, 15000000, 3, 10, 250, 4},
                    TDonationCase{"UsaWarHundredFiftyUnitsUnnoticed", ptUsa, 1, 15000000, 3, 10, 0},
                    TDonationCase{"UsaWarTopBandNoticed", ptUsa, 1, 25000000, 3, 10, 0, 6},
                    TDonationCase{"UsaWarTopBandUnnoticed", ptUsa, 1, 25000000, 3, 10, 7},
                    TDonationCase{"UsaWarBelowUnitNobodyLooks", ptUsa, 0, 99999, 3, 3}),
    [](const testing::TestParamInfo<TDonationCase>& Info) { return Info.param.Name; });

TEST_F(DonationTest, TellsAndLogsTheNewPopularity) {
  State.PartyPopularity[ptEfs] = 3;
  DonateMoney(100000, ptEfs);
  ASSERT_EQ(ScriptedHost.Boxes.size(), 1u);
  EXPECT_EQ(ScriptedHost.Boxes[0].Text, "Obliba u EFS je nyní: 5.");
  EXPECT_EQ(NewLogTexts().back(), "Zvednuta obliba u na EFS5");
}

}  // namespace
