/*
 * Checks the oil find, which sells the empty plot on show and renumbers what lies behind it. The
 * sale touches money, company value, plot count, the map on screen, the working map files and the
 * plot number of each building further on, and these have to stay in step. The second test goes
 * through the conditions that forbid the sale and expects the state to stay as it was.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/files.h"
#include "state/buildings/registry.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/map_file.h"
#include "support/working_plots.h"
#include "turn/random/random_events.h"
#include "turn_fixture.h"

namespace {

using OilTest = TurnTest;

TEST_F(OilTest, TheEmptyPlotOnShowIsSoldAndTheLaterPlotsMoveDown) {
  WriteWorkingPlots(3, 2);
  AddBuilding(bkWarehouse, 90, 0, 0, 0, 70, 3, 1000);
  // Read after the warehouse is added, so that the differences below come from the sale alone.
  const int64_t Money = State.Money, Company = State.CompanyValue;
  RunOilEvent(2500);

  EXPECT_EQ(NewBoxTexts(), std::vector<std::string>{
                               "Na svém prázdném pozemku si objevil ropu! Po dvou dnech k tobě přijel ředitel "
                               "ropovodné společnosti a dal ti 10 000 000 000 Kč. Nemohl si odmítnout. Máš o 10 "
                               "mld. víc a o pozemek míň."});
  EXPECT_EQ(Host.Boxes.back().Caption, "Ropa!!!");
  EXPECT_EQ(State.Money - Money, 10000000000);
  EXPECT_EQ(Company - State.CompanyValue, State.PlotPrice);
  EXPECT_EQ(State.PlotCount, 2);
  EXPECT_EQ(State.CurrentPlot, 1);
  EXPECT_EQ(State.TerrainMap[1], 1);  // plot 1's map on the screen
  // Plot 3's map has moved into file 2, which its first byte shows, and file 3 must be gone, since
  // only two plots remain.
  EXPECT_EQ(ReadMapBytes(WorkingMapFileName(2))[0], 3);
  EXPECT_FALSE(FileExists(WorkingMapFileName(3)));
  EXPECT_EQ(State.Buildings.Last().Plot, 2);  // the warehouse went with its land
  EXPECT_EQ(State.Buildings[0].Plot, 1);
  const std::vector<std::string> Log = NewLogTexts();
  EXPECT_NE(std::find(Log.begin(), Log.end(), "Objevena ropa na tvém pozemku"), Log.end());
  // The whole sum goes through one booking. It is beyond 32 bits, so money and log must both carry
  // it as a 64-bit number.
  EXPECT_EQ(Bookings(Log), std::vector<std::string>{"Přičteno 10000000000 Kč, druh číslo 7"});
}

// One condition fails in each case. The only plot has to be emptied by hand, or the house would
// already forbid the sale and the plot count would go untested.
TEST_F(OilTest, NoOilUnderABuildingNorOnTheOnlyPlotNorOffTheMark) {
  struct TCase {
    const char* Farm;
    uint8_t Plots, Shown;
    int32_t Roll;
    bool Cottage;  // the witch's cottage on the plot on show
  } const Cases[] = {
      {"the house's plot", 3, 1, 2500, false},
      {"the witch's cottage", 3, 2, 2500, true},
      {"the only plot, empty", 1, 1, 2500, false},
      {"r = 2499", 3, 2, 2499, false},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Farm);
    WriteWorkingPlots(Case.Plots, Case.Shown);
    if (Case.Cottage) AddBuilding(bkCottage, 100, 0, 0, 0, 40, 2, 0);
    if (Case.Plots == 1) State.Buildings[0].Plot = 2;  // the house gone from the only plot
    const int64_t Money = State.Money;
    RunOilEvent(Case.Roll);
    EXPECT_TRUE(NewBoxTexts().empty());
    EXPECT_EQ(State.Money, Money);
    EXPECT_EQ(State.PlotCount, Case.Plots);
    EXPECT_EQ(State.CurrentPlot, Case.Shown);
    // Both changes are undone for the next case. The cottage was added last, so it is the record
    // at Count() - 1.
    if (Case.Plots == 1) State.Buildings[0].Plot = 1;
    if (Case.Cottage) State.Buildings.Delete(State.Buildings.Count() - 1);
  }
}

}  // namespace
