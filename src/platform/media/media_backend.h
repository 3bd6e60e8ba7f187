#pragma once
// What plays the media player's files: the Qt backend (SDL2_mixer), a silent one, or a scripted
// one in tests.
// Positions and lengths are milliseconds.
#include <cstdint>
#include <stdexcept>
#include <string>

class TControl;

// Any failure of the media player: a file that cannot be opened or played.
class EMediaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TMediaBackend {
 public:
  virtual ~TMediaBackend() = default;
  // Opens the game path (closing what was open). Throws EMediaError when it cannot.
  virtual void Open(const std::string& FileName) = 0;
  virtual void Close() = 0;
  // Plays from the current position and returns at once. Throws EMediaError when it cannot.
  virtual void Play() = 0;
  virtual void Stop() = 0;    // keeps the position
  virtual void Rewind() = 0;  // back to the start
  virtual int64_t Position() = 0;
  virtual int64_t Length() = 0;
  // The control animations are shown in (nullptr: none).
  virtual void SetDisplay(TControl* Display) = 0;
};

// Opens files that exist, plays nothing; length and position 0.
class TSilentMediaBackend : public TMediaBackend {
 public:
  void Open(const std::string& FileName) override;
  void Close() override {}
  void Play() override {}
  void Stop() override {}
  void Rewind() override {}
  int64_t Position() override { return 0; }
  int64_t Length() override { return 0; }
  void SetDisplay(TControl*) override {}
};

// The backend shared by players that have none of their own.
TMediaBackend& SilentMediaBackend();
