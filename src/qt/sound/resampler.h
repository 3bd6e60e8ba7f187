#pragma once
// One sound brought to the device's rate, by straight lines between its own frames, and added to
// a stereo mix; a mono sound sounds on both sides.
#include <array>
#include <cstddef>
#include <cstdint>

#include "qt/sound/frame_source.h"

class TResampler {
 public:
  TResampler(TFrameSource& Source, int DeviceRate);

  // Adds up to Frames device frames to Mix (interleaved left, right); returns how many the sound
  // still had, fewer than Frames once it is over.
  size_t AddTo(int32_t* Mix, size_t Frames);
  bool Finished() const { return Finished_; }
  void Restart();  // from the first frame again

 private:
  using TStereo = std::array<int32_t, 2>;
  void Start();
  void Advance();
  bool Pull(TStereo& Frame);

  static constexpr size_t BufferFrames = 512;
  TFrameSource& Source_;
  uint64_t Step_;       // source frames per device frame, 32 bits of fraction
  uint64_t Phase_ = 0;  // how far past Current_ towards Next_, same scale
  TStereo Current_{}, Next_{};
  bool NextIsReal_ = false;  // past the last frame Next_ repeats Current_
  bool Started_ = false, Finished_ = false;
  std::array<int16_t, BufferFrames * 2> Buffer_{};
  size_t Buffered_ = 0, Used_ = 0;
};
