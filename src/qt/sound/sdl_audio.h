#pragma once
// The sound device through SDL2_mixer, for every sound of the game; opened on the first sound, so
// that start-up does not wait for it. Without the library or a device every call stays quiet.
struct TSdlLibrary;

class TSdlAudio {
 public:
  TSdlAudio() = default;
  ~TSdlAudio();  // after everything that played through it
  TSdlAudio(const TSdlAudio&) = delete;
  TSdlAudio& operator=(const TSdlAudio&) = delete;

  // Opens the library, SDL's audio part and the mixer the first time it is asked; a failure only
  // leaves it false.
  bool Ready();
  // The library's functions; only while Ready().
  const TSdlLibrary& Sdl() const { return *Sdl_; }

 private:
  bool Tried_ = false;
  const TSdlLibrary* Sdl_ = nullptr;
  bool SubsystemStarted_ = false;
  bool Ready_ = false;
};
