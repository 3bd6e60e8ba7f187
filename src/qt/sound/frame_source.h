#pragma once
// Where the mixer takes a sound's frames from: a file read as it plays or a wave kept decoded.
// Frames are interleaved 16-bit samples, one or two channels.
#include <cstddef>
#include <cstdint>

class TFrameSource {
 public:
  virtual ~TFrameSource() = default;
  virtual int Channels() const = 0;
  virtual int Rate() const = 0;
  // Up to Frames frames into Out; fewer (at last none) once the sound is over.
  virtual size_t Read(int16_t* Out, size_t Frames) = 0;
  virtual void Rewind() = 0;  // back to the first frame
};
