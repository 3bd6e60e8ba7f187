#pragma once
// The sound device through SDL2_mixer. Without a device every sound call stays quiet.
#include <map>
#include <string>

struct Mix_Chunk;

class TSdlAudio {
 public:
  // Starts SDL's audio part and opens the mixer; a failure only leaves Ready() false.
  TSdlAudio();
  ~TSdlAudio();
  TSdlAudio(const TSdlAudio&) = delete;
  TSdlAudio& operator=(const TSdlAudio&) = delete;

  bool Ready() const { return Ready_; }
  // Plays a wave file on a free channel and returns at once; a missing or bad file stays quiet.
  void PlayWave(const std::string& GamePath);

 private:
  bool SubsystemStarted_ = false;
  bool Ready_ = false;
  // Decoded waves, kept until the device closes (a chunk may still be playing).
  std::map<std::string, Mix_Chunk*> Waves_;
};
