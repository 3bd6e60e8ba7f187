#include "qt/timer_pump.h"

#include <QGuiApplication>

#include <algorithm>

#include "platform/draw/timer.h"
#include "qt/guard.h"

namespace {
// Longest sleep between looks at the timers, so one switched on by code is noticed soon.
constexpr int64_t LongestWaitMs = 10;
}  // namespace

bool ApplicationActive() { return QGuiApplication::applicationState() == Qt::ApplicationActive; }

TQtTimerPump::TQtTimerPump() {
  Timer_.setSingleShot(true);
  Timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&Timer_, &QTimer::timeout, [this] { Tick(); });
}

void TQtTimerPump::Start() { Timer_.start(0); }

void TQtTimerPump::Stop() { Timer_.stop(); }

void TQtTimerPump::Tick() {
  const bool Active = ApplicationActive();
  // Armed before the handlers run: one that opens a message box or a modal form runs a nested
  // loop, and the timers must go on ticking inside it.
  Timer_.start(static_cast<int>(Active ? 1 : LongestWaitMs));
  RunGuarded([Active] { RunDueTimers(Active); });
  const int64_t Due = MillisecondsUntilNextTimer();
  // Timers that wait for the focus are due all along; look less often until it comes back.
  const int64_t Shortest = Active ? 1 : LongestWaitMs;
  const int64_t Wait = Due < 0 ? LongestWaitMs : std::clamp(Due, Shortest, LongestWaitMs);
  Timer_.start(static_cast<int>(Wait));
}
