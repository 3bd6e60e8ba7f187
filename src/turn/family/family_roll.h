#pragma once
// The family phases' draws: pending window messages first, then the draw kept as EventRoll.
#include "platform/host.h"
#include "platform/rtl.h"
#include "turn/frame/event_context.h"

inline int DrawFamilyRoll(int Range) {
  Application->ProcessMessages();
  const int Roll = Random(Range);
  TurnEvents.EventRoll = Roll;
  return Roll;
}
