/*
 * Computes an echoing copy of each side of a mix and adds it to the dry signal. A sample goes
 * through the combs side by side, their average then passes through the all-pass filters one after
 * another. The filters are made anew for each side, so no sound carries over between sides or
 * calls.
 */
#include "reverb.h"

#include <array>
#include <cmath>
#include <vector>

namespace brumo_sound {
namespace {

class Comb {
 public:
  explicit Comb(size_t delay) : line_(delay, 0.0) {}
  double Process(double in) {
    const double out = line_[pos_];
    // Smooths what is fed back, so high tones die sooner than low ones. A single 1 comes out after
    // one delay as 1, and after two as 0.7 * 0.8 = 0.56.
    stored_ = out * (1.0 - kDamping) + stored_ * kDamping;
    line_[pos_] = in + stored_ * kFeedback;
    pos_ = (pos_ + 1) % line_.size();
    return out;
  }

 private:
  static constexpr double kFeedback = 0.80, kDamping = 0.3;
  std::vector<double> line_;
  size_t pos_ = 0;
  double stored_ = 0.0;
};

class AllPass {
 public:
  explicit AllPass(size_t delay) : line_(delay, 0.0) {}
  double Process(double in) {
    const double delayed = line_[pos_];
    const double out = delayed - in;
    line_[pos_] = in + delayed * 0.5;
    // The line is a ring whose length is the delay, so the delay must be at least one sample.
    pos_ = (pos_ + 1) % line_.size();
    return out;
  }

 private:
  std::vector<double> line_;
  size_t pos_ = 0;
};

// Delays in samples at 44.1 kHz, scaled to the mix's rate.
constexpr std::array<int, 6> kCombDelays = {1116, 1188, 1277, 1356, 1422, 1491};
constexpr std::array<int, 3> kAllPassDelays = {556, 441, 341};
constexpr int kStereoSpread = 23;

std::vector<float> Reverberate(const std::vector<float>& dry, int rate, int spread) {
  const double scale = rate / 44100.0;
  std::vector<Comb> combs;
  for (int d : kCombDelays) combs.emplace_back(static_cast<size_t>(std::lround((d + spread) * scale)));
  std::vector<AllPass> passes;
  for (int d : kAllPassDelays) passes.emplace_back(static_cast<size_t>(std::lround((d + spread) * scale)));
  // As long as the dry input: echoes ring on only as far as the buffer reaches.
  std::vector<float> wet(dry.size());
  for (size_t i = 0; i < dry.size(); ++i) {
    double sum = 0.0;
    for (Comb& c : combs) sum += c.Process(dry[i]);
    sum /= combs.size();
    for (AllPass& a : passes) sum = a.Process(sum);
    wet[i] = static_cast<float>(sum);
  }
  return wet;
}

}  // namespace

void AddRoom(StereoBuffer& mix, double wet) {
  const std::vector<float> left = Reverberate(mix.left, mix.rate, 0);
  const std::vector<float> right = Reverberate(mix.right, mix.rate, kStereoSpread);
  for (size_t i = 0; i < mix.Frames(); ++i) {
    mix.left[i] += static_cast<float>(wet * left[i]);
    mix.right[i] += static_cast<float>(wet * right[i]);
  }
}

}  // namespace brumo_sound
