/*
 * Hiring, firing and wage levelling on the staff tab, driven through its buttons and checked
 * against the game state. A test sets head counts and free work units first, then ShowKind adds a
 * dormitory, opens the tab, picks the kind and enters the count, and a command button is clicked.
 * Figures gathers labels, beds, money and units into one string, so one comparison covers the
 * whole effect. Buttons 9 to 12 choose the kind, 13 hires, 14 fires the count, 15 fires all free
 * persons and 16 levels the wages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include <ostream>

#include "platform/host.h"
#include "state/buildings/capacity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "side_panel_fixture.h"

namespace {

class StaffCommandTest : public SidePanelTest {
 protected:
  void SetUp() override {
    SidePanelTest::SetUp();
    for (int Kind = 0; Kind < EmployeeKindCount; ++Kind) {
      State.EmployeeWage[Kind] = 1000;
      // The wanted wage differs by kind and from the paid 1000, so a cost worked out from the
      // wrong kind or the wrong wage shows up in the money: 2000 for workers, 2300 for vets.
      State.EmployeeWageDemand[Kind] = 2000 + 100 * Kind;
    }
  }
  // The staff tab with Kind on show, Count in the count field and Beds free beds in a large
  // dormitory of 30.
  void ShowKind(int Kind, int Count, uint16_t Beds) {
    AddWorkingBuilding(bkLargeDormitory, Beds);
    Rebuild(4);
    Form->SpeedButton(9 + Kind)->Click();
    Form->SpinEdit1.UserSetValue(Count);
    // Whatever opening the tab logged is dropped, which leaves the command's own lines for the
    // test to read.
    NewLogTexts();
  }
  // The visible figures: "free / head count, beds, money".
  std::string Figures(int Kind) {
    return Form->Label80.Caption() + " / " + Form->Label81.Caption() + ", beds " +
           std::to_string(GetFreeCapacity(bkDormitory)) + ", money " + std::to_string(State.Money) + ", units " +
           std::to_string(State.FreeWorkUnits[Kind]);
  }
};

// Employees and FreeUnits are the state before the click, After is the full Figures string behind
// it. Name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct TStaffCommandCase {
  const char* Name;
  int Kind, Button, Count;
  int32_t Employees, FreeUnits;
  const char* After;
  const char* Log;
};

// Without this GoogleTest would print a failing case as raw bytes.
void PrintTo(const TStaffCommandCase& Case, std::ostream* Out) { *Out << Case.Name; }

class StaffCommandCaseTest : public StaffCommandTest, public testing::WithParamInterface<TStaffCommandCase> {};

// Beds: 10 free of 30 before the command; money 100000.
TEST_P(StaffCommandCaseTest, ChangesStaffBedsAndMoney) {
  const TStaffCommandCase& Case = GetParam();
  // Set before ShowKind, because the tab is built from this state.
  State.EmployeeCount[Case.Kind] = Case.Employees;
  State.FreeWorkUnits[Case.Kind] = Case.FreeUnits;
  ShowKind(Case.Kind, Case.Count, 10);
  Form->SpeedButton(Case.Button)->Click();
  EXPECT_EQ(Figures(Case.Kind), Case.After);
  const std::vector<std::string> Log = NewLogTexts();
  // The line may stand anywhere in the log, so other messages of the same command do no harm.
  EXPECT_NE(std::find(Log.begin(), Log.end(), Case.Log), Log.end()) << Case.Log;
  EXPECT_TRUE(Form->SpeedButton(9 + Case.Kind)->Down());
  EXPECT_EQ(State.EmployeeWage[Case.Kind], 1000);  // the wage field stored its own wage back
}

// A worker counts as 5 work units, power station and waterworks staff as 2, a vet as 1. Hiring 3
// workers turns 2 units into 2 + 3 x 5 = 17, shown as 3,4, and costs 3 x 2000. Firing 2 power
// station staff leaves 5 - 2 x 2 = 1 unit, shown as 0,5, and costs 2 x 2 x 2100 = 8400. Firing all
// free workers takes whole persons only: 7 units hold one, and 2 units stay.
INSTANTIATE_TEST_SUITE_P(
    Commands, StaffCommandCaseTest,
    testing::Values(
        // One wanted wage per person hired.
        TStaffCommandCase{"HireWorkers", ekWorker, 13, 3, 1, 2, "3,4de / 4de, beds 7, money 94000, units 17", "Najmuto 3 dělníků"},
        TStaffCommandCase{"HireVets", ekVet, 13, 2, 0, 0, "2ve / 2ve, beds 8, money 95400, units 2", "Najmuto 2 veterinářů"},
        // Twice the wanted wage per person fired; 7 free worker units read 1,4.
        TStaffCommandCase{"FireOneWorker", ekWorker, 14, 1, 3, 7, "0,4de / 2de, beds 11, money 96000, units 2",
                          "Propustěno 1 dělníků"},
        TStaffCommandCase{"FirePlantStaff", ekPowerStaff, 14, 2, 3, 5, "0,5el / 1el, beds 12, money 91600, units 1",
                          "Propuštěno 2 zaměstnanců elektrárny"},
        TStaffCommandCase{"FireAllFreeWorkers", ekWorker, 15, 1, 3, 7, "0,4de / 2de, beds 11, money 96000, units 2",
                          "Propuštěni všichni volní zaměstnanci"},
        TStaffCommandCase{"FireAllFreeVets", ekVet, 15, 1, 4, 3, "0ve / 1ve, beds 13, money 86200, units 0",
                          "Propuštěni všichni volní zaměstnanci"},
        // Half a free waterworks person is offered and fires nobody.
        TStaffCommandCase{"FireAllOfHalfAPerson", ekWaterStaff, 15, 1, 2, 1, "0,5vo / 2vo, beds 10, money 100000, units 1",
                          "Propuštěni všichni volní zaměstnanci"}),
    [](const testing::TestParamInfo<TStaffCommandCase>& Info) { return Info.param.Name; });

TEST_F(StaffCommandTest, TooFewBedsAskAndYesShowsTheDormitory) {
  for (const int Answer : {IDNO, IDYES}) {
    SCOPED_TRACE(Answer);
    ShowKind(ekVet, 3, 2);
    // Queued before the click, since the box is answered while the click is still running.
    Host.QueueAnswer(Answer);
    Form->SpeedButton13.Click();
    EXPECT_EQ(NewBoxes(), std::vector<std::string>{"Ubytovny: Nemáte již volné ubytovny pro další zaměstnance. Měl byste "
                                                   "postavit další. Chcete přenést na panel budov?"});
    EXPECT_EQ(State.EmployeeCount[ekVet], 0);
    EXPECT_EQ(State.Money, 100000);
    EXPECT_EQ(Form->TabControl1.TabIndex(), Answer == IDYES ? 1 : 4);
    if (Answer == IDYES) {
      EXPECT_EQ(Form->RadioGroup1.Items()[Form->RadioGroup1.ItemIndex()], "Ubytovna");
      const std::vector<std::string> Log = NewLogTexts();
      EXPECT_NE(std::find(Log.begin(), Log.end(), "Nebyly již volné ubytovny pro najmutí zaměstnaců"), Log.end());
    }
    // The pass removes its own dormitory. Otherwise the second pass would find 2 + 2 = 4 free
    // beds, enough for 3 vets, and no question would come up.
    State.Buildings.Delete(State.Buildings.Count() - 1);
  }
}

// More than 65535 persons at once take (and give back) every one of their beds.
TEST_F(StaffCommandTest, ManyHiredTakeAndGiveBackAllTheirBeds) {
  // The loop adds 2499 dormitories and ShowKind one more: 2500 x 30 = 75000 free beds. A count cut
  // to 16 bits would take only 70000 - 65536 = 4464 of them.
  for (int Dormitory = 1; Dormitory < 2500; ++Dormitory) AddWorkingBuilding(bkLargeDormitory, 30);
  ShowKind(ekWorker, 70000, 30);
  Form->SpeedButton13.Click();
  EXPECT_EQ(State.EmployeeCount[ekWorker], 70000);
  EXPECT_EQ(GetFreeCapacity(bkDormitory), 75000 - 70000);
  Form->SpeedButton15.Click();
  EXPECT_EQ(State.EmployeeCount[ekWorker], 0);
  EXPECT_EQ(GetFreeCapacity(bkDormitory), 75000);
}

TEST_F(StaffCommandTest, WagesToTheWantedLevel) {
  State.EmployeeCount[ekVet] = 2;
  ShowKind(ekVet, 1, 10);
  Form->SpeedButton16.Click();
  // One click levels the wages of all kinds, not just the vets on show.
  for (int Kind = 0; Kind < EmployeeKindCount; ++Kind) EXPECT_EQ(State.EmployeeWage[Kind], 2000 + 100 * Kind);
  EXPECT_EQ(Form->SpinEdit3.Value(), 2300);
  // The wage bill follows at once: 2 vets x 2300.
  EXPECT_EQ(Form->Label84.Caption(), "4600Kč");
  EXPECT_EQ(NewLogTexts().front(), "Platy zaměstnanců srovnány s tím, co požadují");
}

// The count raised past the free persons takes "Propustit" away, and a click forced through
// fires nobody.
TEST_F(StaffCommandTest, FiringStaysWithinTheFreePersons) {
  State.EmployeeCount[ekWorker] = 4;
  // 10 units are 2 whole workers, so a count of 2 can be fired and 3 cannot.
  State.FreeWorkUnits[ekWorker] = 10;
  ShowKind(ekWorker, 1, 10);
  EXPECT_TRUE(Form->SpeedButton14.Enabled());
  Form->SpinEdit1.UserSetValue(2);
  EXPECT_TRUE(Form->SpeedButton14.Enabled());
  Form->SpinEdit1.UserSetValue(3);
  EXPECT_FALSE(Form->SpeedButton14.Enabled());
  // The handler is called directly, past the disabled button, so the limit has to hold inside the
  // command too.
  Form->SpeedButton14Click(&Form->SpeedButton14);
  EXPECT_EQ(Figures(ekWorker), "2de / 4de, beds 10, money 100000, units 10");
  Form->SpinEdit1.UserSetValue(2);
  EXPECT_TRUE(Form->SpeedButton14.Enabled());
}

// Severance of 2 x n x the wanted wage above 2^31 is a cost, not a payment.
TEST_F(StaffCommandTest, LargeSeveranceIsACost) {
  // 2 x 60000 x 20000 = 2400000000. In signed 32 bits that would wrap to -1894967296, and taking
  // it off would add money.
  State.EmployeeCount[ekVet] = 60000;
  State.FreeWorkUnits[ekVet] = 60000;
  State.EmployeeWageDemand[ekVet] = 20000;
  ShowKind(ekVet, 60000, 10);
  Form->SpeedButton14.Click();
  EXPECT_EQ(State.Money, 100000 - 2400000000LL);
}

}  // namespace
