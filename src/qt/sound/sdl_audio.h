#pragma once
// The sound device through SDL2_mixer, for the music files our own player does not read (MP3,
// MIDI...); opened on the first of them, so a game playing waves never loads it. Without the
// library or a device every call stays quiet.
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

 private:
  bool Tried_ = false;
  const TSdlLibrary* Sdl_ = nullptr;
  bool SubsystemStarted_ = false;
  bool Ready_ = false;
};
