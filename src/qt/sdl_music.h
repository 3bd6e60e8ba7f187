#pragma once
// One music file played through SDL2_mixer, with positions in milliseconds.
// Without a sound device an existing file still opens, never plays and never reaches its end,
// so a caller waiting for the end simply waits.
#include <cstdint>
#include <string>

struct _Mix_Music;
class TSdlAudio;

class TSdlMusic {
 public:
  explicit TSdlMusic(TSdlAudio& Audio);
  ~TSdlMusic();
  TSdlMusic(const TSdlMusic&) = delete;
  TSdlMusic& operator=(const TSdlMusic&) = delete;

  // Throws EInOutError when the file is missing or (with a device) cannot be decoded.
  void Open(const std::string& GamePath);
  void Close();
  void Play();    // from the current position; from the start once the file has ended
  void Stop();    // keeps the position
  void Rewind();  // back to the start, without playing
  int64_t PositionMs();  // equals LengthMs() once playback has reached the end
  int64_t LengthMs() const { return LengthMs_; }

 private:
  enum class TState { Closed, Ready, Playing, Stopped };
  bool Ended() const;

  TSdlAudio& Audio_;
  _Mix_Music* Music_ = nullptr;
  TState State_ = TState::Closed;
  int64_t LengthMs_ = 0;
};
