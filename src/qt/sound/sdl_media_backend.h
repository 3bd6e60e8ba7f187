#pragma once
// The media player's files played through SDL2_mixer as music, one at a time, positions in ms;
// a file is told by its content, so a wave named .mp3 plays as the wave it is. Without
// a sound device an existing file still opens, never plays and never reaches its end, so the game
// waiting for the end of a piece of music simply waits.
#include <cstdint>
#include <string>

#include "platform/media/media_backend.h"

struct _Mix_Music;
class TSdlAudio;
struct TSdlLibrary;

class TSdlMediaBackend : public TMediaBackend {
 public:
  explicit TSdlMediaBackend(TSdlAudio& Audio);
  ~TSdlMediaBackend() override;
  TSdlMediaBackend(const TSdlMediaBackend&) = delete;
  TSdlMediaBackend& operator=(const TSdlMediaBackend&) = delete;

  // Throws EMediaError when the file is missing or (with a device) cannot be decoded.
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
  _Mix_Music* Load(const std::string& Path) const;  // nullptr when the library cannot read it
  const TSdlLibrary& Sdl() const;  // only while a file is open with a device

  TSdlAudio& Audio_;
  _Mix_Music* Music_ = nullptr;
  TState State_ = TState::Closed;
  int64_t LengthMs_ = 0;
};
