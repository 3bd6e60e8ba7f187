#pragma once
// A stereo mix of floating-point samples that grows as sounds are added to it.
#include <cstddef>
#include <vector>

namespace brumo_sound {

struct StereoBuffer {
  explicit StereoBuffer(int sampleRate) : rate(sampleRate) {}

  void Add(size_t index, double leftValue, double rightValue) {
    if (index >= left.size()) {
      left.resize(index + 1, 0.0f);
      right.resize(index + 1, 0.0f);
    }
    left[index] += static_cast<float>(leftValue);
    right[index] += static_cast<float>(rightValue);
  }
  void ExtendTo(size_t frames) {
    if (frames > left.size()) {
      left.resize(frames, 0.0f);
      right.resize(frames, 0.0f);
    }
  }
  size_t Frames() const { return left.size(); }
  double Seconds() const { return static_cast<double>(left.size()) / rate; }

  int rate;
  std::vector<float> left;
  std::vector<float> right;
};

}  // namespace brumo_sound
