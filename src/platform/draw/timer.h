#pragma once
// The frame timer. Timers tick only from idle processing or nested message loops: the host calls
// RunDueTimers, which reads Clock().TickCount() and fires each enabled timer whose interval has
// passed since it last fired (or was enabled, or got a new interval), at most once per call.
#include <cstdint>

#include "platform/controls/component.h"

class TDXTimer : public TComponent {
 public:
  TDXTimer(TComponent* Owner = nullptr, std::string Name = "");
  ~TDXTimer() override;

  int Interval() const { return Interval_; }  // milliseconds
  // A different interval restarts the wait from now (negative counts as 0).
  void SetInterval(int Value);
  bool Enabled() const { return Enabled_; }
  // Switching on starts the wait from now.
  void SetEnabled(bool Value);
  // Ticks only while the application is the active one.
  bool ActiveOnly() const { return ActiveOnly_; }
  void SetActiveOnly(bool Value) { ActiveOnly_ = Value; }

  TNotifyEvent OnTimer;

  // Whether it would fire at Now: on, its interval passed, its handler not running.
  bool IsDue(uint32_t Now, bool ApplicationActive) const;
  // Fires when due at Now; a timer never fires again while its own handler runs.
  bool FireIfDue(uint32_t Now, bool ApplicationActive);
  // Milliseconds until the timer is due at Now (0 when due); -1 while it is off.
  int64_t DueIn(uint32_t Now) const;

 private:
  int Interval_ = 0;
  bool Enabled_ = false;
  bool ActiveOnly_ = false;
  bool Running_ = false;
  uint32_t Start_ = 0;  // tick of the last fire, enable or interval change
};

// Fires every due timer once (in creation order). Timers made or destroyed by a handler are
// handled safely.
void RunDueTimers(bool ApplicationActive = true);
// Milliseconds until the next timer is due (0: one is due now); -1 when every timer is off.
int64_t MillisecondsUntilNextTimer();
