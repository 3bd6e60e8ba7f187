/*
 * Adds a plot by writing its map file, then raising the count and shifting PlotPrice from cash to
 * CompanyValue.
 */
#include "state/land/plot_purchase.h"

#include <vector>

#include "platform/files.h"
#include "state/economy/money.h"
#include "state/game_state.h"
#include "state/kinds.h"

void AddPlotFromTemplate(const TMapBytes& Template) {
  const int NewPlot = State.PlotCount + 1;
  // Comes first: if the write throws, the count and the money are unchanged.
  ReplaceFileBytes(WorkingMapFileName(NewPlot), std::vector<uint8_t>(Template.begin(), Template.end()));
  State.PlotCount = static_cast<uint8_t>(NewPlot);
  AddMoney(mkOther, -State.PlotPrice);
  State.CompanyValue += State.PlotPrice;
}

bool MayBuyPlot() { return State.PlotPrice <= State.Money; }
