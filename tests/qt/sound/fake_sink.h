#pragma once
// A sound device for tests: the output's thread writes to it only as far as the test lets it,
// and the test gets every frame written.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "qt/sound/sound_output.h"
#include "qt/sound/sound_sink.h"

class TFakeSink : public TSoundSink {
 public:
  static constexpr int DeviceRate = 44100;
  static constexpr size_t Period = 441;

  int Rate() const override { return DeviceRate; }
  size_t PeriodFrames() const override { return Period; }
  bool WaitForRoom() override;
  bool Write(const int16_t* Samples, size_t Frames) override;
  void Interrupt() override;

  // Lets Frames more frames (whole periods) through and returns them, stereo interleaved, once
  // the output has written them; the output then waits with nothing mixed ahead.
  std::vector<int16_t> Pass(size_t Frames);

 private:
  std::mutex Lock_;
  std::condition_variable Changed_;
  size_t Allowed_ = 0;
  bool Interrupted_ = false;
  std::vector<int16_t> Written_;
};

// A sound output whose device is a fake sink, made when the output first opens it.
struct TFakeSoundDevice {
  TFakeSink* Sink = nullptr;
  TSoundOutput Output{[this]() -> std::unique_ptr<TSoundSink> {
    auto Made = std::make_unique<TFakeSink>();
    Sink = Made.get();
    return Made;
  }};
};

// The opener of a machine without any sound device.
std::unique_ptr<TSoundSink> NoSoundDevice();
