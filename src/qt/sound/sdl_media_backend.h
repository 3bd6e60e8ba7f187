#pragma once
// The media player's files that are no waves of our own (MP3, MIDI...) played through SDL2_mixer,
// one at a time, positions in ms.
// It keeps the wave player's contract (wave_media_backend.h): without a sound device an existing
// file still opens, never plays and never reaches its end.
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
  void Play() override;
  void Stop() override;
  void Rewind() override;
  int64_t Position() override;
  int64_t Length() override { return LengthMs_; }
  void SetDisplay(TControl*) override {}

 private:
  enum class TState { Closed, Ready, Playing, Stopped };
  bool Ended() const;
  const TSdlLibrary& Sdl() const;  // only while a file is open with a device

  TSdlAudio& Audio_;
  _Mix_Music* Music_ = nullptr;
  TState State_ = TState::Closed;
  int64_t LengthMs_ = 0;
};
