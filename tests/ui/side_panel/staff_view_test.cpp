/*
 * Checks that the staff tab shows the right figures for each of the four kinds and that merely
 * looking at them leaves the stored wages alone. State is written first, the tab is rebuilt from
 * it, and a view button then switches the kind, which is when a wage could slip from one kind to
 * another through the shared wage field.
 */
#include <gtest/gtest.h>
#include <ostream>

#include "state/game_state.h"
#include "side_panel/side_panel_fixture.h"
#include "support/printed_name.h"

namespace {

struct TStaffCase {
  int Kind;
  int32_t Count, FreeUnits, Wage, Demand;
  const char* Free;
  const char* Total;
  const char* WageBill;
};

void PrintTo(const TStaffCase& Case, std::ostream* Out) {
  // Indexed by Kind, so a case must stay within 0 to 3.
  const char* const Kinds[] = {"workers", "power station staff", "waterworks staff", "vets"};
  *Out << Kinds[Case.Kind];
}

class StaffViewTest : public SidePanelTest, public testing::WithParamInterface<TStaffCase> {};

// Each view button shows its kind's figures, and showing them never changes the stored wage.
TEST_P(StaffViewTest, ShowsTheKindAndKeepsItsWage) {
  const TStaffCase& Case = GetParam();
  // Each kind gets a wage of its own, so a value stored under the wrong kind is noticed below.
  for (int Kind = 0; Kind < 4; ++Kind) State.EmployeeWage[Kind] = 1500 + 100 * Kind;
  State.EmployeeCount[Case.Kind] = Case.Count;
  State.FreeWorkUnits[Case.Kind] = Case.FreeUnits;
  State.EmployeeWage[Case.Kind] = Case.Wage;
  State.EmployeeWageDemand[Case.Kind] = Case.Demand;
  Rebuild(4);
  Form->SpeedButton(9 + Case.Kind)->Click();

  EXPECT_TRUE(Form->SpeedButton(9 + Case.Kind)->Down());
  EXPECT_EQ(Form->Label80.Caption(), Case.Free);
  EXPECT_EQ(Form->Label81.Caption(), Case.Total);
  EXPECT_EQ(Form->SpinEdit3.Value(), Case.Wage);
  EXPECT_EQ(Form->Label83.Caption(), std::to_string(Case.Demand) + "Kč");
  EXPECT_EQ(Form->Label84.Caption(), Case.WageBill);
  for (int Kind = 0; Kind < 4; ++Kind)
    EXPECT_EQ(State.EmployeeWage[Kind], Kind == Case.Kind ? Case.Wage : 1500 + 100 * Kind) << Kind;
}

// Free units are shown as persons: 2 of a worker's 5 read 0,4, and 3 of a power station person's 2
// read 1,5. The bill is head count times paid wage, not the wanted one: 3 vets x 3000 = 9000.
INSTANTIATE_TEST_SUITE_P(Kinds, StaffViewTest,
                         testing::Values(TStaffCase{0, 1, 2, 2000, 2100, "0,4de", "1de", "2000Kč"},
                                         TStaffCase{1, 2, 3, 4000, 4200, "1,5el", "2el", "8000Kč"},
                                         TStaffCase{2, 0, 0, 4000, 4000, "0vo", "0vo", "0Kč"},
                                         TStaffCase{3, 3, 2, 3000, 3500, "2ve", "3ve", "9000Kč"}), TPrintedName());

// No view button is clicked here: the rebuild alone must bring up the workers' wage and keep it.
TEST_F(SidePanelTest, OpeningTheStaffTabKeepsTheWorkersWage) {
  State.EmployeeWage[0] = 2000;
  Rebuild(4);
  EXPECT_EQ(State.EmployeeWage[0], 2000);
  EXPECT_EQ(Form->SpinEdit3.Value(), 2000);
}

}  // namespace
