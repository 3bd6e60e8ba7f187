/*
 * Checks the box of groups on the side panel: choosing who gets a donation, donating, and joining
 * or leaving the EFS. The fixture makes the parties exist with popularity 5 and rebuilds the tab,
 * so a change of one point is visible. Questions are answered through the test host, and message
 * boxes and log lines are read back as text. The entry fee is also checked by itself, without a
 * panel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include <ostream>

#include "platform/host.h"
#include "state/economy/efs_entry.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "side_panel_fixture.h"

namespace {

class PartyBoxTest : public SidePanelTest {
 protected:
  // The parties must be set before the rebuild that shows them. Reading the log at the end
  // discards the lines of the setup, which the exact comparisons below rely on.
  void SetUp() override {
    SidePanelTest::SetUp();
    State.PartyExists.Fill(1);
    State.PartyPopularity.Fill(5);
    Rebuild(5);
    NewLogTexts();
  }
};

TEST_F(PartyBoxTest, EachLabelChoosesItsRecipient) {
  const struct {
    int Label;
    const char* Caption;
    const char* Log;
  } Rows[] = {
      {91, "Kč vládě.", "Přepnuto na darování peněz vládě"},  {92, "Kč EFS.", "Přepnuto na darování peněz EFS"},
      {93, "Kč církvi.", "Přepnuto na darování peněz církvi"}, {94, "Kč Rusku.", "Přepnuto na darování peněz Rusku"},
      {95, "Kč USA.", "Přepnuto na darování peněz USA"},       {96, "Kč SAN.", "Přepnuto na darování peněz SAN"},
      {97, "Kč UFu.", "Přepnuto na darování peněz UFu"},      {90, "Kč obci.", "Přepnuto na darování peněz obci"},
  };
  // A click must log exactly one line, and reading the log empties it for the next row.
  for (const auto& Row : Rows) {
    Form->FindComponentAs<TLabel>("Label" + std::to_string(Row.Label))->Click();
    EXPECT_EQ(Form->Label99.Caption(), Row.Caption);
    EXPECT_EQ(NewLogTexts(), std::vector<std::string>{Row.Log});
  }
  // The recipient survives the tab's rebuild.
  Form->Label96.Click();
  Rebuild(5);
  EXPECT_EQ(Form->Label99.Caption(), "Kč SAN.");
}

TEST_F(PartyBoxTest, DonationGoesToTheChosenParty) {
  Form->Label91.Click();
  // The gift is the whole cash of 100000, so Money ends at 0. It raises the government's
  // popularity by one point, from 5 to 6.
  Form->SpinEdit4.UserSetValue(100000);
  NewLogTexts();
  Form->SpeedButton11.Click();
  EXPECT_EQ(State.PartyPopularity[ptGovernment], 6);
  EXPECT_EQ(State.Money, 0);
  EXPECT_EQ(NewBoxes(), std::vector<std::string>{"Obliba: Obliba u vlády je nyní: 6."});
  EXPECT_EQ(NewLogTexts().front(), "Darovány peníze uskupení: 100000 Kč");
  EXPECT_EQ(Form->Label91.Caption(), "Vláda:6");  // refreshed
}

TEST_F(PartyBoxTest, TooSmallOrNoAmountOnlyResetsTheField) {
  // The empty text needs UserSetText, as it is no number. 999 lies just below the 1000 that the
  // field is put back to; neither input may cost money, open a box or write to the log.
  for (const char* Typed : {"999", ""}) {
    Form->SpinEdit4.UserSetText(Typed);
    NewLogTexts();
    Form->SpeedButton11.Click();
    EXPECT_EQ(Form->SpinEdit4.Text(), "1000") << Typed;
    EXPECT_EQ(State.Money, 100000);
    EXPECT_TRUE(NewBoxes().empty());
    EXPECT_TRUE(NewLogTexts().empty());
  }
}

// The first group of fields is the state before the click and the player's answer, the second what
// must hold after it. Box is the message without its "EFS: " title.
struct TEfsCase {
  const char* Name;
  bool Member;
  uint8_t Popularity;
  int Answer;  // 0: no question is asked
  bool MemberAfter;
  int64_t MoneyAfter;
  uint8_t PopularityAfter;
  const char* Box;
  const char* Log;  // nullptr: nothing of the EFS logged
};

void PrintTo(const TEfsCase& Case, std::ostream* Out) { *Out << Case.Name; }

class EfsTest : public PartyBoxTest, public testing::WithParamInterface<TEfsCase> {};

// Worth 20100000: living standard 7 at PriceIndex 100.
TEST_P(EfsTest, JoinsOrLeavesAndRebuilds) {
  const TEfsCase& Case = GetParam();
  // The value is added to the cash of 100000, and the resulting standard 7 sets the fee of 100000
  // named in the question. Membership and popularity must also be in place before the rebuild.
  State.CompanyValue = 20000000;
  State.EfsMember = Case.Member ? 1 : 0;
  State.PartyPopularity[ptEfs] = Case.Popularity;
  Rebuild(5);
  NewLogTexts();
  // An answer is queued just for the cases that ask; with popularity 8 the player is admitted
  // without a question.
  if (Case.Answer) Host.QueueAnswer(Case.Answer);
  Form->Button4.Click();
  EXPECT_EQ(State.EfsMember, Case.MemberAfter ? 1 : 0);
  EXPECT_EQ(State.Money, Case.MoneyAfter);
  EXPECT_EQ(State.PartyPopularity[ptEfs], Case.PopularityAfter);
  EXPECT_EQ(NewBoxes(), std::vector<std::string>{std::string("EFS: ") + Case.Box});
  const std::vector<std::string> Log = NewLogTexts();
  // Both lines are looked for, so joining must not log leaving or the reverse. Case.Log is tested
  // first because a std::string must not be built from a null pointer.
  for (const char* Line : {"Vstoupeno do EFS", "Vystoupeno z EFS"}) {
    const bool Expected = Case.Log && Line == std::string(Case.Log);
    EXPECT_EQ(std::find(Log.begin(), Log.end(), Line) != Log.end(), Expected) << Line;
  }
  EXPECT_EQ(Form->Button4.Caption(), Case.MemberAfter ? "Vystoupit z EFS" : "Vstoupit do EFS");
}

// Joining at popularity 6 takes the full 100000, at 8 it is free. Leaving costs no money but one
// point of popularity, 6 to 5. A refused question changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, EfsTest,
    testing::Values(
        TEfsCase{"JoinForTheFee", false, 6, IDYES, true, 0, 6,
                 "Vstupní poplatek k přijetí do EFS u Vás činí: 100000Kč. Chcete opravdu vstoupit?", "Vstoupeno do EFS"},
        TEfsCase{"DeclineTheFee", false, 6, IDNO, false, 100000, 6,
                 "Vstupní poplatek k přijetí do EFS u Vás činí: 100000Kč. Chcete opravdu vstoupit?", nullptr},
        TEfsCase{"JoinFreeWhenPopular", false, 8, 0, true, 100000, 8,
                 "Protože máte u EFS velkou oblibu, přijali Vás bez poplatku.", "Vstoupeno do EFS"},
        TEfsCase{"Leave", true, 6, IDYES, false, 100000, 5, "Opravdu chcete vystoupit z EFS a mít tím dražší zvířata?",
                 "Vystoupeno z EFS"},
        // The wrapped byte is brought back to 0 by the rebuild right after.
        TEfsCase{"LeaveAtZero", true, 0, IDYES, false, 100000, 0,
                 "Opravdu chcete vystoupit z EFS a mít tím dražší zvířata?", "Vystoupeno z EFS"},
        TEfsCase{"StayMember", true, 6, IDNO, true, 100000, 6, "Opravdu chcete vystoupit z EFS a mít tím dražší zvířata?",
                 nullptr}),
    [](const testing::TestParamInfo<TEfsCase>& Info) { return Info.param.Name; });

// The index into Fees is the living standard, and the fee steps up at each even standard from 2 to
// 10; standard 7 gives the 100000 used above. int{Standard} makes a failure print a number, since
// a uint8_t would be streamed as a character.
TEST(EfsEntryFeeTest, ByLivingStandard) {
  const int64_t Fees[] = {100, 100, 1000, 1000, 10000, 10000, 100000, 100000, 500000, 500000, 1000000};
  for (uint8_t Standard = 0; Standard <= 10; ++Standard) EXPECT_EQ(EfsEntryFee(Standard), Fees[Standard]) << int{Standard};
}

}  // namespace
