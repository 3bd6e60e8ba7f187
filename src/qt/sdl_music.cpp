/*
 * Plays one music file and tracks it as closed, ready at the start, playing or stopped. Reaching
 * the end does not change the state: it stays Playing, and Ended finds out by asking the mixer.
 * SDL_mixer has a single music channel, so halting and pausing act on whatever music is playing
 * there.
 */
#include "qt/sdl_music.h"

#include "platform/file_error.h"
#include "platform/files.h"
#include "qt/sdl_audio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace {

// A file whose length the decoder cannot tell (MIDI) still needs one that its end can equal.
constexpr int64_t UnknownLengthMs = 1;

int64_t SecondsToMs(double Seconds) { return static_cast<int64_t>(std::llround(Seconds * 1000.0)); }

}  // namespace

TSdlMusic::TSdlMusic(TSdlAudio& Audio) : Audio_(Audio) {}

TSdlMusic::~TSdlMusic() { Close(); }

void TSdlMusic::Open(const std::string& GamePath) {
  Close();
  if (!FileExists(GamePath)) ThrowFileError(GamePath, "Soubor nenalezen");
  if (Audio_.Ready()) {
    Music_ = Mix_LoadMUS(ResolvePath(GamePath).c_str());
    if (!Music_) ThrowFileError(GamePath, std::string("Nelze přehrát soubor (") + Mix_GetError() + ")");
    const double Seconds = Mix_MusicDuration(Music_);
    // Rounding could make a very short file 0 ms long, so the length is held to at least 1: 0.0003
    // s gives 1, not 0.
    LengthMs_ = Seconds > 0 ? std::max<int64_t>(SecondsToMs(Seconds), UnknownLengthMs) : UnknownLengthMs;
  } else {
    LengthMs_ = UnknownLengthMs;
  }
  State_ = TState::Ready;
}

void TSdlMusic::Close() {
  if (Music_) {
    Mix_HaltMusic();
    Mix_FreeMusic(Music_);
    Music_ = nullptr;
  }
  State_ = TState::Closed;
  LengthMs_ = 0;
}

// The mixer counts paused music as playing, so only music that has run out or been halted gives
// true here.
bool TSdlMusic::Ended() const { return State_ == TState::Playing && Music_ && !Mix_PlayingMusic(); }

void TSdlMusic::Play() {
  if (!Music_) return;  // closed, or no device
  if (State_ == TState::Stopped) {
    Mix_ResumeMusic();
  } else if (State_ == TState::Ready || Ended()) {
    // If the mixer refuses, the state stays as it was and Play can be tried again.
    if (Mix_PlayMusic(Music_, 0) != 0) return;
  }
  State_ = TState::Playing;
}

void TSdlMusic::Stop() {
  if (!Music_ || State_ != TState::Playing) return;
  if (Ended()) return;  // stays at its end
  Mix_PauseMusic();
  State_ = TState::Stopped;
}

void TSdlMusic::Rewind() {
  if (State_ == TState::Closed) return;
  // Halting also drops a paused position, so the next Play starts the file afresh and does not
  // resume it.
  if (Music_ && State_ != TState::Ready) Mix_HaltMusic();
  State_ = TState::Ready;
}

// Before the end the result is at most one below the length, even if the mixer's clock runs past
// it. A file of unknown length, held as 1 ms, thus reports 0 while it plays and 1 once it has
// ended.
int64_t TSdlMusic::PositionMs() {
  if (!Music_ || State_ == TState::Closed || State_ == TState::Ready) return 0;
  if (Ended()) return LengthMs_;
  const double Seconds = Mix_GetMusicPosition(Music_);
  const int64_t Position = Seconds > 0 ? SecondsToMs(Seconds) : 0;
  // Until the mixer says the file is over, it is not over.
  return std::min(Position, LengthMs_ - 1);
}
