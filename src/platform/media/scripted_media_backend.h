#pragma once
// A media backend for tests: records every call, plays to a settable position and length, and
// can be told to fail.
#include <string>
#include <vector>

#include "platform/media/media_backend.h"

class TScriptedMediaBackend : public TMediaBackend {
 public:
  // "open Hudba\a.mp3", "close", "play", "stop", "rewind", "display DXDraw1" / "display none".
  std::vector<std::string> Calls;
  int64_t LengthMs = 0;
  int64_t PositionMs = 0;
  bool FailOpen = false;  // Open throws EMediaError
  bool FailPlay = false;  // Play throws EMediaError

  void Open(const std::string& FileName) override;
  void Close() override;
  void Play() override;
  void Stop() override;
  void Rewind() override;
  int64_t Position() override { return PositionMs; }
  int64_t Length() override { return LengthMs; }
  void SetDisplay(TControl* Display) override;
};
