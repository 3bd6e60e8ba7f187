#pragma once
// The sound device through SDL2_mixer, opened on the first sound so that start-up does not wait
// for it. Without the library or a device every sound call stays quiet.
#include <map>
#include <string>

struct Mix_Chunk;
struct TSdlLibrary;

class TSdlAudio {
 public:
  TSdlAudio() = default;
  ~TSdlAudio();
  TSdlAudio(const TSdlAudio&) = delete;
  TSdlAudio& operator=(const TSdlAudio&) = delete;

  // Opens the library, SDL's audio part and the mixer the first time it is asked; a failure only
  // leaves it false.
  bool Ready();
  // The library's functions; only while Ready().
  const TSdlLibrary& Sdl() const { return *Sdl_; }
  // Plays a wave file on a free channel and returns at once; a missing or bad file stays quiet.
  void PlayWave(const std::string& GamePath);

 private:
  bool Tried_ = false;
  const TSdlLibrary* Sdl_ = nullptr;
  bool SubsystemStarted_ = false;
  bool Ready_ = false;
  // Decoded waves, kept until the device closes (a chunk may still be playing).
  std::map<std::string, Mix_Chunk*> Waves_;
};
