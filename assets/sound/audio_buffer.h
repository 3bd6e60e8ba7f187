#pragma once
// A stereo mix of floating-point samples that grows as sounds are added to it.
#include <algorithm>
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
  void Truncate(size_t frames) {
    left.resize(frames, 0.0f);
    right.resize(frames, 0.0f);
  }
  // Fades the last `seconds` to silence, so a file never ends in a click.
  void FadeOutEnd(double seconds) {
    const size_t frames = std::min(left.size(), static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < frames; ++i) {
      const auto gain = static_cast<float>(i) / static_cast<float>(frames);
      left[left.size() - 1 - i] *= gain;
      right[right.size() - 1 - i] *= gain;
    }
  }
  size_t Frames() const { return left.size(); }
  double Seconds() const { return static_cast<double>(left.size()) / rate; }

  int rate;
  std::vector<float> left;
  std::vector<float> right;
};

}  // namespace brumo_sound
