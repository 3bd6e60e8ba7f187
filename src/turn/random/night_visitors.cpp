// Event 14: at the poorest farms, visitors with red eyes come at night for the children.
#include <algorithm>
#include <string>

#include "state/economy/living_standard.h"
#include "state/family/children.h"
#include "state/game_state.h"
#include "state/log.h"
#include "turn/frame/boxes.h"
#include "turn/random/random_events.h"

namespace {

constexpr const char* Caption = "Kerberové";

// The last Taken children, the last slot first.
std::string TakenChildrenText(int Taken) {
  // Taken must be 1 to 3 and at most ChildCount, or the slots below would fall before the first
  // child.
  const int Last = State.ChildCount - 1;
  std::string Children;
  if (Taken == 1) {
    Children = "tvého dítěte - " + State.ChildName[Last];
  } else if (Taken == 2) {
    Children = "tvých dvou dětí - " + State.ChildName[Last] + " a " + State.ChildName[Last - 1];
  } else {
    Children = "tvých tří dětí - " + State.ChildName[Last] + ", " + State.ChildName[Last - 1] + " a " +
               State.ChildName[Last - 2];
  }
  return "Jednou ráno ses probudil a všude kolem tebe leželi kousky " + Children +
         ". Neumíš si to vysvětlit. V noci si ale viděl několik rudých očí.";
}

}  // namespace

// Standards 0 and 1 only; the frame asks this before it makes the draw.
bool NightVisitorsMayCome() { return GetLivingStandard() < 2; }

void RunNightVisitorsEvent(int32_t r) {
  // Three hits in the frame's Random(100), and the hit also sets how many children are at stake.
  if (r != 25 && r != 50 && r != 75) return;
  WriteLog("Přišli kerberové");
  // 25, 50 and 75 give 1, 2 and 3, capped by the children there are: r = 75 with two children
  // takes 2.
  const int Taken = std::min<int>(r / 25, State.ChildCount);
  if (Taken == 0) {
    ShowInformation("V noci tě probudilo nějaké šelestění v křoví. Ohlédl ses a uviděl si 6 rudých očí. Radši "
                    "si zase honem rychle usnul.",
                    Caption);
    return;
  }
  // The names must be read before the removal below.
  ShowInformation(TakenChildrenText(Taken), Caption);
  // ChildCount is read anew on each pass, so each call gets the slot that is last at that moment,
  // in the order the text named them.
  for (int Child = 0; Child < Taken; ++Child) RemoveChild(State.ChildCount - 1);
}
