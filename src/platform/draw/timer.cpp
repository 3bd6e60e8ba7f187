#include "platform/draw/timer.h"

#include <algorithm>
#include <vector>

#include "platform/clock.h"

namespace {
std::vector<TDXTimer*>& Registry() {
  static std::vector<TDXTimer*> Timers;
  return Timers;
}

bool Registered(const TDXTimer* Timer) {
  const auto& Timers = Registry();
  return std::find(Timers.begin(), Timers.end(), Timer) != Timers.end();
}
}  // namespace

TDXTimer::TDXTimer(TComponent* Owner, std::string Name) : TComponent(Owner, std::move(Name)) {
  Registry().push_back(this);
}

TDXTimer::~TDXTimer() { std::erase(Registry(), this); }

void TDXTimer::SetInterval(int Value) {
  if (Update(Interval_, std::max(Value, 0), TControlProperty::Interval)) Start_ = Clock().TickCount();
}

void TDXTimer::SetEnabled(bool Value) {
  if (Update(Enabled_, Value, TControlProperty::Enabled) && Enabled_) Start_ = Clock().TickCount();
}

bool TDXTimer::IsDue(uint32_t Now, bool ApplicationActive) const {
  if (!Enabled_ || Running_ || (ActiveOnly_ && !ApplicationActive)) return false;
  return Now - Start_ >= static_cast<uint32_t>(Interval_);
}

bool TDXTimer::FireIfDue(uint32_t Now, bool ApplicationActive) {
  if (!IsDue(Now, ApplicationActive)) return false;
  Start_ = Now;
  // A handler that pumps messages (a message box) must not re-enter itself.
  struct TRunning {
    bool& Flag;
    explicit TRunning(bool& Running) : Flag(Running) { Flag = true; }
    ~TRunning() { Flag = false; }
  } Guard(Running_);
  if (OnTimer) OnTimer(this);
  return true;
}

int64_t TDXTimer::DueIn(uint32_t Now) const {
  if (!Enabled_) return -1;
  uint32_t Elapsed = Now - Start_;
  return Elapsed >= static_cast<uint32_t>(Interval_) ? 0 : static_cast<int64_t>(Interval_) - Elapsed;
}

void RunDueTimers(bool ApplicationActive) {
  uint32_t Now = Clock().TickCount();
  // Messages are pumped all through a turn, and mostly no timer is due: then nothing is copied.
  const auto Due = [&](const TDXTimer* Timer) { return Timer->IsDue(Now, ApplicationActive); };
  if (std::none_of(Registry().begin(), Registry().end(), Due)) return;
  // A handler may create or destroy timers: walk a copy and skip the ones gone meanwhile.
  for (TDXTimer* Timer : std::vector<TDXTimer*>(Registry()))
    if (Registered(Timer)) Timer->FireIfDue(Now, ApplicationActive);
}

int64_t MillisecondsUntilNextTimer() {
  uint32_t Now = Clock().TickCount();
  int64_t Next = -1;
  for (const TDXTimer* Timer : Registry())
    if (int64_t Due = Timer->DueIn(Now); Due >= 0 && (Next < 0 || Due < Next)) Next = Due;
  return Next;
}
