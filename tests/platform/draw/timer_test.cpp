// The frame timer ticks only when the host runs due timers, against the installed clock.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/draw/timer.h"
#include "support/fixed_clock.h"

namespace {

class TimerTest : public testing::Test {
 protected:
  TimerTest() {
    Clock.Ticks = 1000;
    Timer.OnTimer = [this](TObject* Sender) {
      EXPECT_EQ(Sender, &Timer);
      ++Fired;
    };
  }
  // Moves the clock on and runs the timers once; returns how often the timer fired.
  int AdvanceAndRun(uint32_t Milliseconds) {
    Clock.Ticks += Milliseconds;
    int Before = Fired;
    RunDueTimers();
    return Fired - Before;
  }
  TFixedClock Clock;
  TDXTimer Timer{nullptr, "DXTimer1"};
  int Fired = 0;
};

TEST_F(TimerTest, FiresOncePerRunWhenTheIntervalHasPassed) {
  Timer.SetInterval(200);
  Timer.SetEnabled(true);
  EXPECT_EQ(AdvanceAndRun(199), 0);
  EXPECT_EQ(AdvanceAndRun(1), 1);
  EXPECT_EQ(AdvanceAndRun(0), 0);
  EXPECT_EQ(AdvanceAndRun(1000), 1);  // a long pause still gives one tick, and no catching up
  EXPECT_EQ(AdvanceAndRun(199), 0);
  EXPECT_EQ(AdvanceAndRun(1), 1);
}

TEST_F(TimerTest, IntervalZeroFiresOnEveryRun) {
  Timer.SetEnabled(true);
  EXPECT_EQ(AdvanceAndRun(0), 1);
  EXPECT_EQ(AdvanceAndRun(0), 1);
}

TEST_F(TimerTest, OffTimerNeverFires) {
  Timer.SetInterval(1);
  EXPECT_EQ(AdvanceAndRun(5000), 0);
  Timer.SetEnabled(true);
  Timer.SetEnabled(false);
  EXPECT_EQ(AdvanceAndRun(5000), 0);
  EXPECT_EQ(MillisecondsUntilNextTimer(), -1);
}

TEST_F(TimerTest, EnablingAndNewIntervalRestartTheWait) {
  Timer.SetInterval(6000);
  Clock.Ticks += 10000;
  Timer.SetEnabled(true);  // the wait starts now, not at the interval change
  EXPECT_EQ(AdvanceAndRun(5999), 0);
  Timer.SetInterval(90);
  EXPECT_EQ(AdvanceAndRun(89), 0);
  EXPECT_EQ(AdvanceAndRun(1), 1);
  Timer.SetInterval(90);  // the same interval is no change
  EXPECT_EQ(AdvanceAndRun(90), 1);
  EXPECT_EQ(MillisecondsUntilNextTimer(), 90);
}

TEST_F(TimerTest, HandlerChangesTakeEffectFromItsOwnTick) {
  // Stage changes: each tick sets the next interval.
  Timer.SetInterval(1);
  Timer.SetEnabled(true);
  Timer.OnTimer = [this](TObject*) {
    ++Fired;
    Timer.SetInterval(6000);
  };
  EXPECT_EQ(AdvanceAndRun(1), 1);
  EXPECT_EQ(AdvanceAndRun(5999), 0);
  EXPECT_EQ(AdvanceAndRun(1), 1);  // the wait began when the handler set the interval, at the tick
}

TEST_F(TimerTest, CountsAcrossTheTickCountWrap) {
  Clock.Ticks = 0xFFFFFF00u;
  Timer.SetInterval(0x200);
  Timer.SetEnabled(true);
  EXPECT_EQ(AdvanceAndRun(0x1FF), 0);
  EXPECT_EQ(AdvanceAndRun(1), 1);
}

TEST_F(TimerTest, NestedRunsDoNotReenterARunningHandler) {
  Timer.SetEnabled(true);
  int Depth = 0, Deepest = 0;
  Timer.OnTimer = [&](TObject*) {
    ++Depth;
    Deepest = std::max(Deepest, Depth);
    Clock.Ticks += 500;
    RunDueTimers();  // a message box inside the handler pumps messages
    --Depth;
  };
  RunDueTimers();
  EXPECT_EQ(Deepest, 1);
}

TEST_F(TimerTest, ActiveOnlyTimerWaitsWhileTheApplicationIsInactive) {
  Timer.SetActiveOnly(true);
  Timer.SetEnabled(true);
  RunDueTimers(false);
  EXPECT_EQ(Fired, 0);
  RunDueTimers(true);
  EXPECT_EQ(Fired, 1);
}

TEST_F(TimerTest, HandlerMayDestroyAnotherTimer) {
  auto Other = std::make_unique<TDXTimer>();
  int OtherFired = 0;
  Other->OnTimer = [&](TObject*) { ++OtherFired; };
  Other->SetEnabled(true);
  Timer.SetEnabled(true);
  Timer.OnTimer = [&](TObject*) { Other.reset(); };
  RunDueTimers();
  EXPECT_EQ(Other, nullptr);
  EXPECT_EQ(OtherFired, 0);
}

}  // namespace
