#pragma once
// Everything that sounds at once, mixed into the device's format (stereo, 16 bits, its rate): the
// media player's one file and any number of waves. The device's thread renders while the game's
// thread starts and stops sounds, so every call holds one lock.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "qt/sound/frame_source.h"
#include "qt/sound/resampler.h"
#include "qt/sound/wave_file.h"

class TSoundMixer {
 public:
  explicit TSoundMixer(int DeviceRate) : Rate_(DeviceRate) {}
  int Rate() const { return Rate_; }

  // Plays the wave once from its start, beside whatever else sounds.
  void AddWave(std::shared_ptr<const TDecodedWave> Wave);

  // The media player's file, held at its start until it is played; nullptr takes it away.
  void SetMusic(std::unique_ptr<TFrameSource> Music);
  void SetMusicPlaying(bool Playing);
  void RewindMusic();  // to the start, held there
  struct TMusicProgress {
    uint64_t Frames = 0;  // device frames played since the start
    bool Ended = false;
  };
  TMusicProgress MusicProgress() const;

  // The next Frames stereo frames: every playing sound summed, held to the 16-bit range.
  void Render(int16_t* Out, size_t Frames);

 private:
  struct TPlaying {
    TPlaying(std::unique_ptr<TFrameSource> From, int Rate) : Source(std::move(From)), Resampler(*Source, Rate) {}
    std::unique_ptr<TFrameSource> Source;
    TResampler Resampler;
    uint64_t Frames = 0;
    bool Playing = false;
  };

  const int Rate_;
  mutable std::mutex Lock_;
  std::unique_ptr<TPlaying> Music_;
  std::vector<std::unique_ptr<TPlaying>> Waves_;
  std::vector<int32_t> Mix_;
};
