// The random events: 24 events of small luck and bad luck, each once a quarter in a fixed order
// and each with a draw of its own, the window system's messages handled right before it.
#include <array>
#include <cstdint>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/log.h"
#include "turn/frame/event_context.h"
#include "turn/frame/guard.h"
#include "turn/frame/phases.h"
#include "turn/random/random_events.h"

namespace {

struct TRandomEvent {
  bool (*MayCome)();       // tested before the draw: when it fails the event makes none
  int32_t (*DrawRange)();  // the N of the event's Random(N)
  void (*Run)(int32_t r);
};

bool Always() { return true; }

template <int32_t N>
int32_t Range() {
  return N;
}

template <int Event>
void FoundOrLost(int32_t r) {
  RunFoundOrLostEvent(Event, r);
}

// Ilja (15 or 16) and Kostěj (18 or 19) are one entry each: the event that runs is chosen once,
// before the draw, so that its change of state cannot bring in its twin in the same quarter.
constexpr std::array<TRandomEvent, 22> RandomEvents = {{
    {Always, Range<50>, FoundOrLost<1>},
    {Always, Range<250>, FoundOrLost<2>},
    {Always, Range<500>, FoundOrLost<3>},
    {Always, Range<40>, FoundOrLost<4>},
    {Always, Range<200>, FoundOrLost<5>},
    {Always, Range<80>, FoundOrLost<6>},
    {Always, Range<400>, FoundOrLost<7>},
    {Always, Range<60>, RunSmallFamilyExpense},
    {Always, Range<600>, RunLargeFamilyExpense},
    {Always, Range<50>, RunMartenEvent},
    {Always, Range<20000>, RunBeggarsEvent},
    {Always, Range<5000>, RunOilEvent},
    {ParcelMayCome, Range<300>, RunParcelEvent},
    {NightVisitorsMayCome, Range<100>, RunNightVisitorsEvent},
    {IljaMayCome, Range<20>, RunIljaEvent},
    {BabaJagaMayCome, Range<100>, RunBabaJagaEvent},
    {KostejMayCome, KostejDrawRange, RunKostejEvent},
    {Always, Range<50>, RunGrassFireEvent},
    {Always, Range<40>, RunAuctionEvent},
    {Always, Range<30>, RunSquirrelEvent},
    {Always, Range<500>, RunThiefEvent},
    {Always, Range<100>, RunTouristEvent},
}};

}  // namespace

void RunRandomEvents() {
  WriteLog("ZAČÁTEK NÁHOD");
  for (const TRandomEvent& Event : RandomEvents) {
    if (!Event.MayCome()) continue;
    Application->ProcessMessages();
    // Each event leaves its draw in the turn's roll, where a later rule would read it.
    TurnEvents.EventRoll = Random(Event.DrawRange());
    Event.Run(static_cast<int32_t>(TurnEvents.EventRoll));
    // A fatal event took the building list with the game: nothing more of the turn may run.
    if (!GameIsRunning()) return;
  }
  WriteLog("KONEC NÁHOD");
}
