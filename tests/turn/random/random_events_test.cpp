/*
 * Checks the whole phase of random events: which events draw, in what order and with what range,
 * and how a game over cuts it short. The phase pumps messages through Host before each event's
 * draw, and the tests hang on that hook to set the generator so that the coming draw has a known
 * result. The number of a pump therefore names an event, and it shifts when an event before it may
 * or may not come. The log's opening and closing lines show whether the phase ran to its end.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/config.h"
#include "state/game_state.h"
#include "state/land/map_file.h"
#include "support/draw_trace.h"
#include "support/log_reader.h"
#include "support/next_draws.h"
#include "turn/frame/event_context.h"
#include "turn/frame/phases.h"
#include "support/new_game_state.h"
#include "turn_fixture.h"

namespace {

// One step of the generator. The unsigned 32-bit product wraps, which is the modulus the generator
// works with.
uint32_t Advanced(uint32_t Seed) { return Seed * 134775813u + 1u; }

class RandomEventsFrameTest : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    NewFarm();
  }

  // A new farm at living standard 3 with a dog, no witch and no Kostěj; minor texts shown.
  void NewFarm() {
    // A case may have ended, sold or spent something, so the farm is rebuilt before each one, and
    // the pump records start empty with it.
    SetUpNewGameState();
    Config.ShowMinorEvents = 1;
    State.DogAge = 3;
    Pumps = 0;
    Found.clear();
    Set.clear();
  }

  // Every pump sets up the draw that follows it: pump Target gets r = Roll out of N, every other
  // one the highest value of any range (N - 1), which no event hits.
  void FeedDraws(int Target = 0, int32_t N = 1, int32_t Roll = 0) {
    // The hook outlives this call, so Target, N and Roll are copied into it, while the counters
    // are reached through this and stay shared with the test.
    Host.OnProcessMessages = [=, this] {
      Found.push_back(RandSeed);
      // Counting starts at 1, so the default Target of 0 never matches and every draw is a miss.
      if (++Pumps == Target) {
        SetNextDraws({{N, Roll}});
      } else {
        SetNextDrawToItsTop();
      }
      Set.push_back(RandSeed);
    };
  }

  // Log lines and box captions of the phase, in one list.
  std::vector<std::string> Traces() {
    std::vector<std::string> Seen = NewLogTexts();
    for (const TMessageBoxRecord& Box : Host.Boxes) Seen.push_back("box " + Box.Caption);
    return Seen;
  }

  int Pumps = 0;
  std::vector<uint32_t> Found, Set;  // the generator as each pump found it and left it
};

// 13, 14 and Ilja make no draw on the new farm.
constexpr int NewFarmPumps = 19;

// The cases differ in which conditional events may come. With the cottage standing Ilja joins and
// the witch drops out, so the count stays at 19; a banished Kostěj makes it 18.
TEST_F(RandomEventsFrameTest, EachEventThatMayComePumpsOnceAndDrawsOnceBetweenTheTwoFrameLines) {
  struct TCase {
    const char* Farm;
    std::function<void()> Prepare;
    int Pumps;
  } const Cases[] = {
      {"a new farm", [] {}, NewFarmPumps},
      {"standard 5: still no parcel", [] { State.Money = 4700000; }, NewFarmPumps},
      {"standard 6: the parcel draws", [] { State.Money = 6000000; }, NewFarmPumps + 1},
      {"standard 2: still no night visitors", [] { State.Money = -100000; }, NewFarmPumps},
      {"standard 1: the night visitors draw", [] { State.Money = -160000; }, NewFarmPumps + 1},
      {"Kostěj has come: Ilja draws", [] { State.KostejVisits = 1; }, NewFarmPumps + 1},
      {"the cottage stands: Ilja draws, the witch does not", [] { State.BabaJagaPresent = 1; }, NewFarmPumps},
      {"Kostěj banished: no Kostěj", [] { State.KostejBanished = 1; }, NewFarmPumps - 1},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Farm);
    NewFarm();
    Case.Prepare();
    ClearLog();
    FeedDraws();
    RunRandomEvents();
    EXPECT_EQ(Pumps, Case.Pumps);
    // The seed after the phase closes the list, so that the last pump has a follower to be
    // compared with too.
    Found.push_back(RandSeed);
    // If exactly one draw lies between two pumps, the seed found by the next one is a single step
    // on from the seed set by this one. No draw or a second draw breaks the equality.
    for (size_t Pump = 0; Pump < Set.size(); ++Pump) EXPECT_EQ(Found[Pump + 1], Advanced(Set[Pump])) << Pump;
    const std::vector<std::string> Log = NewLogTexts();
    ASSERT_GE(Log.size(), 2u);
    EXPECT_EQ(Log.front(), "ZAČÁTEK NÁHOD");
    EXPECT_EQ(Log.back(), "KONEC NÁHOD");
    // Between the frame lines only the lookups of the living standard may appear, because every
    // event misses.
    for (size_t Line = 1; Line + 1 < Log.size(); ++Line)
      EXPECT_TRUE(Log[Line].starts_with("Zjištována životní úroveň")) << Log[Line];
    EXPECT_TRUE(Host.Boxes.empty());
  }
}

// N has to be the range the event really uses, or the prepared draw would not give the wanted
// roll. On the new farm pump 13 is the witch and pump 15 the grass fire. A parcel, night visitors
// or Ilja come before the witch and take 13 themselves, so after a first visit Kostěj moves from
// 14 to 15.
TEST_F(RandomEventsFrameTest, EachEventGetsItsOwnDrawInTheOrderOfTheList) {
  struct TCase {
    int Pump;
    int32_t N, Roll;
    std::string Seen;  // a log line or "box " + caption that only this event makes
    std::function<void()> Prepare = [] {};
  } const Cases[] = {
      {1, 50, 0, "Přičteno 1000 Kč, druh číslo 7"},
      {2, 250, 10, "Přičteno 5000 Kč, druh číslo 7"},
      {3, 500, 250, "box Dědictví"},
      {4, 40, 20, "Přibylo 10 jídla"},
      {5, 200, 28, "Přibylo 50 jídla"},
      {6, 80, 35, "Ubylo 50 jídla"},
      {7, 400, 43, "Ubylo 100 jídla"},
      {8, 60, 20, "box -1000Kč"},
      {9, 600, 32, "box -20000Kč"},
      {10, 50, 25, "Sežrány slepice kunou"},
      {11, 20000, 5000, "Nepustil jsi do domu žebráky"},
      {12, 5000, 2500, "box Ropa!!!", [] {
         // The house stands on plot 1, so showing plot 2 gives the oil an empty plot that is not
         // the only one.
         State.PlotCount = 2;
         State.CurrentPlot = 2;
         SaveMapFile(WorkingMapFileName(2), false);
       }},
      {13, 300, 150, "Obdržen neznámý balíček", [] { State.Money = 6000000; }},
      {13, 100, 25, "Přišli kerberové", [] { State.Money = -160000; }},
      {13, 20, 4, "box Žebrák", [] { State.BabaJagaPresent = 1; }},
      {13, 100, 50, "Přišla k tobě Baba Jaga"},
      {14, 100, 50, "Přišel Nesmrtelný Kostěj"},
      {15, 50, 25, "Znovu k tobě přišel kostěj", [] { State.KostejVisits = 1; }},
      {15, 25, 12, "Znovu k tobě přišel kostěj", [] { State.KostejVisits = 2; }},
      {15, 50, 39, "Shořela ti tráva"},
      {16, 40, 27, "box Náves"},
      {17, 30, 17, "Veverka se vloupala do skladu"},
      {18, 500, 220, "Tvůj dům navštívil zloděj"},
      {19, 100, 25, "Pes byl zastřelen německým turistou"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Seen);
    NewFarm();
    Case.Prepare();
    // Traces reads all of Host.Boxes, so boxes of an earlier case would otherwise be taken for
    // this one's.
    Host.Boxes.clear();
    ClearLog();
    FeedDraws(Case.Pump, Case.N, Case.Roll);
    RunRandomEvents();
    const std::vector<std::string> Seen = Traces();
    EXPECT_NE(std::find(Seen.begin(), Seen.end(), Case.Seen), Seen.end());
    // The closing line must follow a hit as well: these events do their work and let the rest of
    // the phase run.
    EXPECT_NE(std::find(Seen.begin(), Seen.end(), "KONEC NÁHOD"), Seen.end());
  }
}

TEST_F(RandomEventsFrameTest, BeggarsLetInEndTheGameAndNoLaterEventRuns) {
  FeedDraws(11, 20000, 5000);
  Host.QueueAnswer(IDYES);
  RunRandomEvents();
  // The beggars are the eleventh event. No further pump means that the phase returned at once and
  // did not go on with a game that is over.
  EXPECT_EQ(Pumps, 11);
  const std::vector<std::string> Log = NewLogTexts();
  ASSERT_GE(Log.size(), 2u);
  EXPECT_EQ(Log[Log.size() - 2], "Pustil jsi do domu žebráky");
  EXPECT_EQ(Log.back(), "Gameover");
  EXPECT_FALSE(State.Buildings.Exists());
}

// The same break seen from the full turn: the parcel's anthrax ends the game, and neither the
// phase's closing line nor the turn's own may be written after it.
TEST_F(RandomEventsFrameTest, AGameOverInsideThePhaseEndsTheTurnWithoutTheFooter) {
  State.Money = 6000000;  // the parcel may come
  bool InPhase = false;
  int PhasePumps = 0;
  Host.OnProcessMessages = [&] {
    if (!InPhase) {
      const std::vector<std::string> Log = LogTexts();
      // The turn pumps messages before this phase too. Those are let through uncounted until the
      // log ends with the phase's opening line, and the pump that sees it already counts as the
      // first.
      InPhase = !Log.empty() && Log.back() == "ZAČÁTEK NÁHOD";
    }
    if (!InPhase) return;
    // The parcel is pump 13 at this wealth. Roll 50 of 300 is the anthrax, and the two answers
    // queued below lead to the deadly path.
    if (++PhasePumps == 13) {
      SetNextDraws({{300, 50}});
    } else {
      SetNextDrawToItsTop();
    }
  };
  Host.QueueAnswers({IDYES, IDYES});  // opened, and a hand in the powder
  RunTurn();
  EXPECT_EQ(PhasePumps, 13);
  const std::vector<std::string> Log = NewLogTexts();
  EXPECT_EQ(Log.back(), "Gameover");
  for (const std::string& Line : Log) {
    EXPECT_NE(Line, "KONEC NÁHOD");
    EXPECT_NE(Line, "KONEC ZÁPISU Z PŘECHODU ČTVRTLETÍ");
  }
  EXPECT_EQ(Host.Boxes.back().Caption, "GameOver");
  EXPECT_EQ(State.ScreenStage, 6);
}

}  // namespace

// A later rule of the turn reads the roll the random events leave: each event overwrites it.
TEST_F(RandomEventsFrameTest, EachEventLeavesItsDrawInTheTurnsRoll) {
  std::vector<int64_t> RollAtPump;
  // This hook only looks and leaves the seed alone. The pump comes before the draw, so it sees the
  // roll left by the event before.
  Host.OnProcessMessages = [&] { RollAtPump.push_back(TurnEvents.EventRoll); };
  // No draw gives -1, so finding it at the first pump shows that nothing wrote the roll before the
  // first event.
  TurnEvents.EventRoll = -1;
  TDrawTrace Trace;
  RunRandomEvents();
  const std::vector<TTracedDraw>& Draws = Trace.Sections().back().Draws;
  // The seed brings no event that draws again after its r: one draw after each pump.
  ASSERT_EQ(Draws.size(), static_cast<size_t>(NewFarmPumps));
  // Both lists must be equally long before they are compared by index: the roll seen at pump 1 is
  // the result of draw 0, and so on.
  ASSERT_EQ(RollAtPump.size(), Draws.size());
  EXPECT_EQ(RollAtPump.front(), -1);
  for (size_t Event = 1; Event < Draws.size(); ++Event)
    EXPECT_EQ(RollAtPump[Event], Draws[Event - 1].Result) << "before draw " << Event;
  // No pump follows the last event, so its roll is read from the field after the phase.
  EXPECT_EQ(TurnEvents.EventRoll, Draws.back().Result);
}
