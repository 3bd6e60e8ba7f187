#pragma once
// The media player's files (wave files) played through the game's sound output, one at a time,
// positions in ms. Without a sound device an existing file still opens, never plays and never
// reaches its end, so the game waiting for the end of a piece of music simply waits.
#include <cstdint>
#include <string>

#include "platform/media/media_backend.h"

class TSoundOutput;
class TSoundMixer;

class TWaveMediaBackend : public TMediaBackend {
 public:
  explicit TWaveMediaBackend(TSoundOutput& Output) : Output_(Output) {}
  ~TWaveMediaBackend() override;
  TWaveMediaBackend(const TWaveMediaBackend&) = delete;
  TWaveMediaBackend& operator=(const TWaveMediaBackend&) = delete;

  // Throws EMediaError when the file is missing or (with a device) no wave that can be read.
  void Open(const std::string& FileName) override;
  void Close() override;
  void Play() override;    // from the current position; from the start once the file has ended
  void Stop() override;    // keeps the position
  void Rewind() override;  // back to the start, without playing
  int64_t Position() override;  // equals Length() once playback has reached the end
  int64_t Length() override { return LengthMs_; }
  void SetDisplay(TControl*) override {}  // animations are not played here

 private:
  enum class TState { Closed, Ready, Playing, Stopped };
  bool Ended() const;
  TSoundMixer& Mixer() const;  // only while a file is open with a device

  TSoundOutput& Output_;
  bool HasMusic_ = false;  // the file is in the mixer
  TState State_ = TState::Closed;
  int64_t LengthMs_ = 0;
};
