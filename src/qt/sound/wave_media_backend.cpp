#include "qt/sound/wave_media_backend.h"

#include <algorithm>
#include <memory>

#include "platform/files.h"
#include "qt/sound/sound_output.h"
#include "qt/sound/wave_file.h"

namespace {

// Any file without a device, or an empty one, still needs a length that its position stays below
// until the end is really reached.
constexpr int64_t ShortestLengthMs = 1;

int64_t FramesToMs(uint64_t Frames, int Rate) {
  return static_cast<int64_t>((Frames * 1000 + static_cast<uint64_t>(Rate) / 2) / static_cast<uint64_t>(Rate));
}

}  // namespace

TWaveMediaBackend::~TWaveMediaBackend() { Close(); }

TSoundMixer& TWaveMediaBackend::Mixer() const { return Output_.Mixer(); }

void TWaveMediaBackend::Open(const std::string& FileName) {
  Close();
  if (!FileExists(FileName)) throw EMediaError("Soubor nenalezen: " + FileName);
  LengthMs_ = ShortestLengthMs;
  if (Output_.Ready()) {
    std::unique_ptr<TWaveReader> Music;
    try {
      Music = std::make_unique<TWaveReader>(ResolvePath(FileName));
    } catch (const EWaveError& E) {
      LengthMs_ = 0;
      throw EMediaError("Soubor nelze přehrát: " + FileName + " (" + E.what() + ")");
    }
    LengthMs_ = std::max(FramesToMs(Music->FrameCount(), Music->Rate()), ShortestLengthMs);
    Mixer().SetMusic(std::move(Music));
    HasMusic_ = true;
  }
  State_ = TState::Ready;
}

void TWaveMediaBackend::Close() {
  if (HasMusic_) {
    Mixer().SetMusic(nullptr);
    HasMusic_ = false;
  }
  State_ = TState::Closed;
  LengthMs_ = 0;
}

bool TWaveMediaBackend::Ended() const { return State_ == TState::Playing && HasMusic_ && Mixer().MusicProgress().Ended; }

void TWaveMediaBackend::Play() {
  if (!HasMusic_) return;  // nothing open, or no device: quietly nothing
  if (Ended()) Mixer().RewindMusic();
  Mixer().SetMusicPlaying(true);
  State_ = TState::Playing;
}

void TWaveMediaBackend::Stop() {
  if (State_ != TState::Playing || Ended()) return;  // a finished file stays at its end
  Mixer().SetMusicPlaying(false);
  State_ = TState::Stopped;
}

void TWaveMediaBackend::Rewind() {
  if (State_ == TState::Closed) return;
  if (HasMusic_) Mixer().RewindMusic();
  State_ = TState::Ready;
}

int64_t TWaveMediaBackend::Position() {
  if (!HasMusic_ || State_ == TState::Closed || State_ == TState::Ready) return 0;
  const TSoundMixer::TMusicProgress Progress = Mixer().MusicProgress();
  if (State_ == TState::Playing && Progress.Ended) return LengthMs_;
  // Until the last frame has been played, the file is not over.
  return std::min(FramesToMs(Progress.Frames, Mixer().Rate()), LengthMs_ - 1);
}
