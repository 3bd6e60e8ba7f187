#include "qt/sound/sdl_media_backend.h"

#include "platform/files.h"
#include "qt/sound/sdl_audio.h"
#include "qt/sound/sdl_library.h"

#include <algorithm>
#include <cmath>

namespace {

// A file whose length cannot be told (MIDI), an empty one, or any file without a device, still
// needs a length that its position stays below until the end is really reached.
constexpr int64_t UnknownLengthMs = 1;

int64_t SecondsToMs(double Seconds) { return static_cast<int64_t>(std::llround(Seconds * 1000.0)); }

}  // namespace

TSdlMediaBackend::TSdlMediaBackend(TSdlAudio& Audio) : Audio_(Audio) {}

TSdlMediaBackend::~TSdlMediaBackend() { Close(); }

void TSdlMediaBackend::Open(const std::string& FileName) {
  Close();
  if (!FileExists(FileName)) throw EMediaError("Soubor nenalezen: " + FileName);
  int64_t Length = UnknownLengthMs;
  if (Audio_.Ready()) {
    Music_ = Load(ResolvePath(FileName).string());
    if (!Music_) throw EMediaError("Soubor nelze přehrát: " + FileName + " (" + Sdl().GetError() + ")");
    const double Seconds = Sdl().MusicDuration(Music_);
    if (Seconds > 0) Length = std::max(SecondsToMs(Seconds), UnknownLengthMs);
  }
  LengthMs_ = Length;
  State_ = TState::Ready;
}

void TSdlMediaBackend::Close() {
  if (Music_) {
    Sdl().HaltMusic();
    Sdl().FreeMusic(Music_);
    Music_ = nullptr;
  }
  State_ = TState::Closed;
  LengthMs_ = 0;
}

const TSdlLibrary& TSdlMediaBackend::Sdl() const { return Audio_.Sdl(); }

_Mix_Music* TSdlMediaBackend::Load(const std::string& Path) const {
  // By its content first: by name the library would take a wave called .mp3 for an MP3. A file it
  // cannot tell by content (some tracker formats) may still be known by its name.
  if (_Mix_Music* Music = Sdl().LoadMUSFrom(Sdl().RWFromFile(Path.c_str(), "rb"), 1)) return Music;
  return Sdl().LoadMUS(Path.c_str());
}

bool TSdlMediaBackend::Ended() const { return State_ == TState::Playing && Music_ && !Sdl().PlayingMusic(); }

void TSdlMediaBackend::Play() {
  if (!Music_) return;  // nothing open, or no device: quietly nothing
  if (State_ == TState::Stopped) {
    Sdl().ResumeMusic();
  } else if (State_ == TState::Ready || Ended()) {
    if (Sdl().PlayMusic(Music_, 0) != 0) throw EMediaError(std::string("Soubor nelze přehrát (") + Sdl().GetError() + ")");
  }
  State_ = TState::Playing;
}

void TSdlMediaBackend::Stop() {
  if (State_ != TState::Playing || Ended()) return;  // a finished file stays at its end
  Sdl().PauseMusic();
  State_ = TState::Stopped;
}

void TSdlMediaBackend::Rewind() {
  if (State_ == TState::Closed) return;
  if (Music_ && State_ != TState::Ready) Sdl().HaltMusic();
  State_ = TState::Ready;
}

int64_t TSdlMediaBackend::Position() {
  if (!Music_ || State_ == TState::Closed || State_ == TState::Ready) return 0;
  if (Ended()) return LengthMs_;
  const double Seconds = Sdl().GetMusicPosition(Music_);
  const int64_t Position = Seconds > 0 ? SecondsToMs(Seconds) : 0;
  // Until the mixer says the file is over, it is not over.
  return std::min(Position, LengthMs_ - 1);
}
