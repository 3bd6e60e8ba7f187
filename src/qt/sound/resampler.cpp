/*
 * Converts a source's frames to the device rate by linear interpolation. AddTo starts the sound on
 * its first call, then steps a fixed-point phase between Current_ and Next_; Advance moves that
 * pair on through Pull, which refills the buffer when it runs out.
 */
#include "qt/sound/resampler.h"

namespace {
constexpr int FractionBits = 32;
constexpr uint64_t Whole = uint64_t{1} << FractionBits;
}  // namespace

TResampler::TResampler(TFrameSource& Source, int DeviceRate)
    : Source_(Source), Step_((static_cast<uint64_t>(Source.Rate()) << FractionBits) / static_cast<uint64_t>(DeviceRate)) {}

void TResampler::Restart() {
  Source_.Rewind();
  Buffered_ = Used_ = 0;
  Phase_ = 0;
  Started_ = Finished_ = false;
}

bool TResampler::Pull(TStereo& Frame) {
  const size_t Channels = static_cast<size_t>(Source_.Channels());
  if (Used_ == Buffered_) {
    Buffered_ = Source_.Read(Buffer_.data(), BufferFrames);
    Used_ = 0;
    if (Buffered_ == 0) return false;
  }
  const int16_t* At = Buffer_.data() + Used_ * Channels;
  // With one channel both indexes are 0, so a mono sample goes to both sides.
  Frame = {At[0], At[Channels - 1]};
  ++Used_;
  return true;
}

void TResampler::Start() {
  Started_ = true;
  if (!Pull(Current_)) {
    Finished_ = true;
    return;
  }
  NextIsReal_ = Pull(Next_);
  if (!NextIsReal_) Next_ = Current_;
}

void TResampler::Advance() {
  if (!NextIsReal_) {
    Finished_ = true;
    return;
  }
  Current_ = Next_;
  NextIsReal_ = Pull(Next_);
  if (!NextIsReal_) Next_ = Current_;
}

size_t TResampler::AddTo(int32_t* Mix, size_t Frames) {
  if (!Started_) Start();
  size_t Done = 0;
  for (; Done < Frames && !Finished_; ++Done) {
    for (size_t Side = 0; Side < 2; ++Side) {
      const int64_t Rise = static_cast<int64_t>(Next_[Side] - Current_[Side]) * static_cast<int64_t>(Phase_);
      Mix[2 * Done + Side] += Current_[Side] + static_cast<int32_t>(Rise >> FractionBits);
    }
    // A 22050 Hz source on a 44100 Hz device steps by half of Whole, so each source frame gives
    // two device frames, the second halfway to the next.
    Phase_ += Step_;
    while (Phase_ >= Whole && !Finished_) {
      Phase_ -= Whole;
      Advance();
    }
  }
  return Done;
}
