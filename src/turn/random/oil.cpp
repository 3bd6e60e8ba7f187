// Event 12: oil on an empty plot. An oil company buys the plot on show for ten thousand million.
#include <algorithm>

#include "state/economy/money.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/plot_removal.h"
#include "state/log.h"
#include "turn/frame/boxes.h"
#include "turn/random/random_events.h"

namespace {

constexpr int64_t OilMoney = 10000000000;

bool ShownPlotIsEmpty() {
  return std::none_of(State.Buildings.begin(), State.Buildings.end(),
                      [](const TBuilding& Building) { return Building.Plot == State.CurrentPlot; });
}

}  // namespace

void RunOilEvent(int32_t r) {
  // The only plot never leaves (there would be no map to show): no oil money for it either.
  if (r != 2500 || !ShownPlotIsEmpty() || State.PlotCount < 2) return;
  ShowInformation("Na svém prázdném pozemku si objevil ropu! Po dvou dnech k tobě přijel ředitel ropovodné "
                  "společnosti a dal ti 10 000 000 000 Kč. Nemohl si odmítnout. Máš o 10 mld. víc a o "
                  "pozemek míň.",
                  "Ropa!!!");
  WriteLog("Objevena ropa na tvém pozemku");
  AddMoney(mkOther, OilMoney);
  State.CompanyValue -= State.PlotPrice;
  RemoveShownPlot();
}
