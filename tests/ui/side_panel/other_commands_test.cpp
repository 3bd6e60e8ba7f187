/*
 * Checks three commands of the tab opened by Rebuild(5): the building inspection, the repair of
 * all buildings and the newspaper. SpeedButton14 serves the first two, and State.InspectionDone
 * decides which one it runs. Answers and modal callbacks are queued on Host before the click,
 * since the dialog runs within the click.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/host.h"
#include "state/buildings/registry.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "side_panel_fixture.h"

namespace {

TEST_F(SidePanelTest, TheInspectionCostsAndTurnsTheButtonIntoRepairs) {
  State.PriceIndex = 120;
  Rebuild(5);
  EXPECT_EQ(ButtonState(14), "shown enabled g0 'Inspekce statiků' statici.bmp");
  NewLogTexts();
  Form->SpeedButton14.Click();
  EXPECT_EQ(NewBoxes(), std::vector<std::string>{"Statici: Povolal jsi tedy statiky, aby se přijeli podívat, v jakém "
                                                 "stavu jsou tvoje budovy. Stálo tě to 12000Kč."});
  // A base of 10000 scaled by the PriceIndex of 120 gives 12000, taken from the starting 100000
  // and booked as a negative total.
  EXPECT_EQ(State.Money, 88000);
  EXPECT_EQ(State.TotalByKind[mkDwellings], -12000);
  EXPECT_EQ(State.InspectionDone, 1);
  EXPECT_EQ(ButtonState(14), "shown enabled g0 'Opravit vše' opravitvse.bmp");
  EXPECT_NE(NewLogTexts(), std::vector<std::string>{});
}

// Each building is repaired by what its damage costs; a sound one costs nothing.
TEST_F(SidePanelTest, RepairingEverythingGoesThroughEachBuilding) {
  State.InspectionDone = 1;
  State.Buildings[0].Stability = 80;                       // the house: 250 x 9 x 100, once
  AddBuilding(bkHenHouse, 10, 0, 0, 0, 40, 1, 0);          // 25 x 100, four times
  AddBuilding(bkCowBarn, 100, 0, 0, 0, 50, 1, 0);          // sound
  AddBuilding(bkLargeWarehouse, 60, 0, 0, 0, 60, 2, 0);    // 62 x 9 x 100, twice
  // Both answers must raise the same question. The log is emptied in each round, so the lines read
  // after the loop belong to the Yes.
  for (const int Answer : {IDNO, IDYES}) {
    Rebuild(5);
    NewLogTexts();
    Host.QueueAnswer(Answer);
    Form->SpeedButton14.Click();
    EXPECT_EQ(NewBoxes(), std::vector<std::string>{"Opravit vše: Opravdu chcete opravit všechny budovy?"});
  }
  // The charges fit one payment for each full 20 points missing: 90 points on the hen house give
  // four of 2500. Together they are 346600, so repairs go on although the cash falls below zero.
  EXPECT_EQ(State.Money, 100000 - 225000 - 10000 - 111600);
  for (int32_t Index = 0; Index < State.Buildings.Count(); ++Index) EXPECT_EQ(State.Buildings[Index].Stability, 100);
  const std::vector<std::string> Log = NewLogTexts();
  std::vector<std::string> Repairs;
  for (const std::string& Line : Log)
    if (Line.find("byla opravena") != std::string::npos) Repairs.push_back(Line);
  // Building 2 is sound and costs nothing, yet gets its line like the others.
  EXPECT_EQ(Repairs, (std::vector<std::string>{"Budova č.0 byla opravena", "Budova č.1 byla opravena",
                                               "Budova č.2 byla opravena", "Budova č.3 byla opravena"}));
  EXPECT_NE(std::find(Log.begin(), Log.end(), "Opraveny všechny budovy"), Log.end());
}

TEST_F(SidePanelTest, TheNewspaperOpensWithNoHeadlinesLeft) {
  Second->ListBox1.SetItemIndex(2);
  Second->ListBox2.Items().Add("Stará zpráva");
  Second->ListBox2.Show();
  Second->Memo1.Lines().Add("Starý text");
  Second->Memo1.Show();
  // Set inside the modal callback, whose checks would be silently skipped if the page did not
  // open.
  bool Shown = false;
  Host.QueueModal([&](TForm& Page) {
    Shown = &Page == Second.get() && Second->GroupBox1.Visible();
    EXPECT_EQ(Second->Memo1.Lines().Count(), 0);
    EXPECT_FALSE(Second->Memo1.Visible());
  });
  Rebuild(5);
  NewLogTexts();
  Form->SpeedButton12.Click();
  EXPECT_TRUE(Shown);
  EXPECT_EQ(NewLogTexts().front(), "Zobrazeny noviny");
}

}  // namespace
