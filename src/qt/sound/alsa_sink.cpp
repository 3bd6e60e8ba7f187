#include "qt/sound/alsa_sink.h"

#include <atomic>
#include <cerrno>

#include "qt/sound/alsa_library.h"

namespace {

constexpr unsigned DeviceRate = 44100;
constexpr unsigned Channels = 2;
constexpr unsigned LatencyUs = 100000;
constexpr snd_pcm_uframes_t FallbackPeriod = 1024;
// How long one wait may last before the thread looks whether it is to stop.
constexpr int WaitMs = 100;

// ALSA writes its complaints (no card, unknown device) to standard error; a machine without sound
// is no error to the player.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

class TAlsaSink : public TSoundSink {
 public:
  TAlsaSink(const TAlsaLibrary& Alsa, snd_pcm_t* Pcm, size_t Period) : Alsa_(Alsa), Pcm_(Pcm), Period_(Period) {}
  ~TAlsaSink() override {
    Alsa_.Drop(Pcm_);
    Alsa_.Close(Pcm_);
  }
  TAlsaSink(const TAlsaSink&) = delete;
  TAlsaSink& operator=(const TAlsaSink&) = delete;

  int Rate() const override { return DeviceRate; }
  size_t PeriodFrames() const override { return Period_; }
  void Interrupt() override { Interrupted_ = true; }

  bool WaitForRoom() override {
    while (!Interrupted_) {
      const snd_pcm_sframes_t Room = Alsa_.AvailUpdate(Pcm_);
      if (Room < 0) {
        if (!Recovered(static_cast<int>(Room))) return false;
      } else if (static_cast<size_t>(Room) >= Period_) {
        return true;
      } else {
        Alsa_.Wait(Pcm_, WaitMs);
      }
    }
    return false;
  }

  bool Write(const int16_t* Samples, size_t Frames) override {
    while (Frames > 0 && !Interrupted_) {
      const snd_pcm_sframes_t Written = Alsa_.WriteInterleaved(Pcm_, Samples, Frames);
      if (Written == -EAGAIN) {
        Alsa_.Wait(Pcm_, WaitMs);
      } else if (Written < 0) {
        if (!Recovered(static_cast<int>(Written))) return false;
      } else {
        Samples += static_cast<size_t>(Written) * Channels;
        Frames -= static_cast<size_t>(Written);
      }
    }
    return Frames == 0;
  }

 private:
  // An underrun or a suspended device starts again; anything else ends the sound.
  bool Recovered(int Error) { return Alsa_.Recover(Pcm_, Error, 1) == 0; }

  const TAlsaLibrary& Alsa_;
  snd_pcm_t* Pcm_;
  size_t Period_;
  std::atomic<bool> Interrupted_{false};
};

}  // namespace

std::unique_ptr<TSoundSink> OpenAlsaSink() {
  const TAlsaLibrary* Alsa = OpenAlsaLibrary();
  if (!Alsa) return nullptr;
  Alsa->SetErrorHandler(QuietAlsa);
  snd_pcm_t* Pcm = nullptr;
  // Not blocking: the thread waits with a time limit and can always be stopped.
  if (Alsa->Open(&Pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
  if (Alsa->SetParams(Pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, Channels, DeviceRate, 1, LatencyUs) < 0) {
    Alsa->Close(Pcm);
    return nullptr;
  }
  snd_pcm_uframes_t Buffer = 0, Period = 0;
  if (Alsa->GetParams(Pcm, &Buffer, &Period) < 0 || Period == 0) Period = FallbackPeriod;
  return std::make_unique<TAlsaSink>(*Alsa, Pcm, static_cast<size_t>(Period));
}
