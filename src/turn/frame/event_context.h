#pragma once
// The event context of the running quarter turn: the values its phases and event routines share.
// Every turn starts with them unset and releases them when it ends; nothing carries them over.
#include <cstdint>
#include <string>

struct TTurnEvents {
  int64_t EventRoll = 0;    // r, the draw of the current reaction phase or random event
  int64_t EventAmount = 0;  // an amount or count spliced into an event text
  int64_t EventCount = 0;   // a second number for a text; the station count of two phases
  uint8_t EventKind = 0;    // a kind, a percentage or a small count spliced into a text
  std::string EventName;    // an animal or building name spliced into a text
};

// Meaningful only while a turn runs.
extern TTurnEvents TurnEvents;
