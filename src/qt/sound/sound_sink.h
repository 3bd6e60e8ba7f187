#pragma once
// Where the mixed sound goes: the sound device, or a stand-in in tests. Used by the output's own
// thread, except Interrupt, which any thread may call.
#include <cstddef>
#include <cstdint>

class TSoundSink {
 public:
  virtual ~TSoundSink() = default;
  virtual int Rate() const = 0;             // frames a second
  virtual size_t PeriodFrames() const = 0;  // frames written at a time
  // Waits until a period can be taken; false when the device is gone or interrupted.
  virtual bool WaitForRoom() = 0;
  // Writes Frames stereo 16-bit frames; false when the device is gone or interrupted.
  virtual bool Write(const int16_t* Samples, size_t Frames) = 0;
  // Makes waiting and writing give up soon, so that the thread can be joined.
  virtual void Interrupt() = 0;
};
