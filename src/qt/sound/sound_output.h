#pragma once
// The game's sound: a device opened on the first sound (so that start-up does not wait for it),
// a thread that writes the mix to it period by period, and the waves kept decoded by path.
// Without a device every sound stays quiet.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "qt/sound/sound_mixer.h"
#include "qt/sound/sound_sink.h"
#include "qt/sound/wave_file.h"

// Opens the device; nullptr when there is none.
using TSinkOpener = std::function<std::unique_ptr<TSoundSink>()>;

class TSoundOutput {
 public:
  explicit TSoundOutput(TSinkOpener OpenSink);
  TSoundOutput();  // the system's sound device
  ~TSoundOutput();  // stops the thread and closes the device
  TSoundOutput(const TSoundOutput&) = delete;
  TSoundOutput& operator=(const TSoundOutput&) = delete;

  // Opens the device and starts the thread the first time it is asked; a failure leaves it false.
  bool Ready();
  TSoundMixer& Mixer() { return *Mixer_; }  // only while Ready()
  // Plays a wave file beside whatever sounds and returns at once; a missing or bad file stays quiet.
  void PlayWave(const std::string& GamePath);

 private:
  void WritePeriods();

  TSinkOpener OpenSink_;
  bool Tried_ = false;
  std::unique_ptr<TSoundSink> Sink_;
  std::unique_ptr<TSoundMixer> Mixer_;
  std::atomic<bool> Stopping_{false};
  std::thread Writer_;
  std::map<std::string, std::shared_ptr<const TDecodedWave>> Waves_;
};
