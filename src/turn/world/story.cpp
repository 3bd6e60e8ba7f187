// The story of the world: the parties appear and their stories move on in their years, the girl
// search gets new places, each step makes the newspaper; and the neighbours' invitations.
#include <array>
#include <cstdint>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "turn/frame/boxes.h"
#include "turn/frame/event_context.h"
#include "turn/frame/phases.h"
#include "turn/world/news.h"

namespace {

using TFlag = uint8_t& (*)();
using TChange = void (*)();

struct TStoryStep {
  int32_t Draw;         // Random(Draw) each quarter; 0 for a step without a draw
  int32_t FirstYear;    // the window; 0 for a step without one
  int32_t LastYear;     // the step is certain in this year
  int64_t Hit;
  TFlag Flag;
  uint8_t OldValue, NewValue;
  TChange AlsoChanges;  // nullptr when the step changes only its flag
  uint8_t Topic;
  uint16_t Item;
};

constexpr std::array<TStoryStep, 22> StorySteps = {{
    {3, 3, 5, 0, []() -> uint8_t& { return State.DatingPlaceOpen[dpBusStop]; }, 0, 1, nullptr, ntHome, 0},
    {3, 3, 6, 0, []() -> uint8_t& { return State.StoryFlag1; }, 0, 1, nullptr, ntCuriosities, 1},
    {5, 5, 10, 0, []() -> uint8_t& { return State.PartyExists[ptEfs]; }, 0, 1,
     [] { State.EfsTaxRate = 5; }, ntEconomy, 2},
    {10, 15, 25, 0, []() -> uint8_t& { return State.RussiaStoryStage; }, 0, 1,
     [] { State.PartyExists[ptRussia] = 1; }, ntWorld, 3},
    {10, 17, 27, 0, []() -> uint8_t& { return State.RussiaStoryStage; }, 1, 2, nullptr, ntWorld, 4},
    {10, 19, 29, 0, []() -> uint8_t& { return State.RussiaStoryStage; }, 2, 3, nullptr, ntWorld, 5},
    // The USA's last three stages come in reverse order, so that they move one stage a quarter.
    {2, 0, 0, 0, []() -> uint8_t& { return State.UsaStoryStage; }, 4, 5, nullptr, ntWorld, 10},
    {0, 0, 0, 0, []() -> uint8_t& { return State.UsaStoryStage; }, 3, 4, nullptr, ntWorld, 9},
    {0, 0, 0, 0, []() -> uint8_t& { return State.UsaStoryStage; }, 2, 3, nullptr, ntWorld, 8},
    {5, 15, 21, 0, []() -> uint8_t& { return State.UsaStoryStage; }, 0, 1, nullptr, ntWorld, 6},
    {5, 21, 26, 0, []() -> uint8_t& { return State.UsaStoryStage; }, 1, 2,
     [] { State.PartyExists[ptUsa] = 1; }, ntWorld, 7},
    {30, 0, 0, 0, []() -> uint8_t& { return State.StoryFlag11; }, 0, 1, nullptr, ntCuriosities, 11},
    {3, 10, 13, 0, []() -> uint8_t& { return State.SanStoryStage; }, 0, 1, nullptr, ntWorld, 12},
    {3, 11, 16, 0, []() -> uint8_t& { return State.SanStoryStage; }, 1, 2, nullptr, ntWorld, 13},
    {3, 16, 18, 0, []() -> uint8_t& { return State.SanStoryStage; }, 2, 3, nullptr, ntWorld, 14},
    {3, 19, 21, 0, []() -> uint8_t& { return State.SanStoryStage; }, 3, 4, nullptr, ntWorld, 15},
    {3, 22, 23, 0, []() -> uint8_t& { return State.SanStoryStage; }, 4, 5, nullptr, ntWorld, 16},
    {3, 23, 27, 0, []() -> uint8_t& { return State.SanStoryStage; }, 5, 6,
     [] { State.PartyExists[ptSan] = 1; }, ntWorld, 17},
    // A running loan's rate becomes the new state's 5 % too.
    {3, 2, 4, 1, []() -> uint8_t& { return State.PartyExists[ptGovernment]; }, 0, 1,
     [] { State.InterestRate = 5; State.GovTaxRate = 5; }, ntHome, 18},
    {3, 6, 8, 2, []() -> uint8_t& { return State.DatingPlaceOpen[dpShop]; }, 0, 1, nullptr, ntHome, 19},
    {3, 10, 12, 0, []() -> uint8_t& { return State.DatingPlaceOpen[dpPark]; }, 0, 1, nullptr, ntHome, 20},
    {3, 15, 17, 1, []() -> uint8_t& { return State.DatingPlaceOpen[dpCinema]; }, 0, 1, nullptr, ntHome, 21},
}};

bool StepFires(const TStoryStep& Step, int64_t Roll) {
  if (Step.Flag() != Step.OldValue) return false;
  if (Step.Draw == 0) return true;
  const bool Hit = Roll == Step.Hit;
  if (Step.LastYear == 0) return Hit;
  const int32_t Year = State.Year;
  return Year == Step.LastYear || (Year >= Step.FirstYear && Year <= Step.LastYear && Hit);
}

// The draw is made every quarter, long after the step has happened too, so that every later
// draw of the turn stays in its place.
void AdvanceStep(const TStoryStep& Step) {
  if (Step.Draw != 0) TurnEvents.EventRoll = Random(Step.Draw);
  if (!StepFires(Step, TurnEvents.EventRoll)) return;
  Step.Flag() = Step.NewValue;
  if (Step.AlsoChanges) Step.AlsoChanges();
  PublishNews(Step.Topic, Step.Item);
}

// An invitation lasts until the next turn clears it.
void MaybeInvite(int32_t Range, int64_t Hit, uint8_t Place, const char* Caption, const char* Text) {
  Application->ProcessMessages();
  TurnEvents.EventRoll = Random(Range);
  if (TurnEvents.EventRoll != Hit) return;
  State.DatingPlaceOpen[Place] = 1;
  ShowInformation(Text, Caption);
}

}  // namespace

void AdvanceStory() {
  WriteLog("ZAČÁTEK PŘÍBĚHU");
  Application->ProcessMessages();
  for (const TStoryStep& Step : StorySteps) AdvanceStep(Step);
  if (State.Year > 19)
    MaybeInvite(8, 4, dpParty, "Večírek",
                "Majitel jedné velké brumy ze sousední vesnice dělá oslavu k 18 narozeninám své dcery. Všichni "
                "slušnější lidé tam jsou zváni.");
  if (State.Year > 29)
    MaybeInvite(10, 2, dpExhibition, "Výstava",
                "V nedalekém městě se koná vernisáž výstavy výtvarného umění. Nejbohatší lidé z celého okolí jsou "
                "srdečně zváni.");
  WriteLog("KONEC PŘÍBĚHU");
}
