#pragma once
// Drives the model's timers from Qt's event loop, nested loops (message boxes, modal forms) included.
#include <QTimer>

// Whether the program's windows have the focus (timers marked active-only tick only then).
bool ApplicationActive();

class TQtTimerPump {
 public:
  TQtTimerPump();
  void Start();
  void Stop();

 private:
  void Tick();
  QTimer Timer_;
};
