/*
 * Synthesises drum hits sample by sample and adds them to a stereo mix. A hit is a source, noise
 * or a falling sine, shaped by a short onset, an exponential decay and a closing fade. Shaker hits
 * advance the caller's noise generator, so the order in which they are rendered changes their
 * samples.
 */
#include "percussion.h"

#include <cmath>
#include <numbers>

namespace brumo_sound {

double Noise::Next() {
  seed_ = seed_ * 134775813u + 1u;
  return static_cast<double>(seed_) / 2147483648.0 - 1.0;
}

void RenderDrum(StereoBuffer& mix, Drum drum, double start, double velocity, double pan, Noise& noise) {
  const double rate = mix.rate;
  // Pan -1..1 becomes an angle of 0..pi/2, which keeps the power even: the centre gives both sides
  // about 0.707.
  const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
  const double leftGain = std::cos(angle) * velocity, rightGain = std::sin(angle) * velocity;
  const auto first = static_cast<size_t>(std::lround(start * rate));
  const double length = drum == Drum::Shaker ? 0.12 : 0.4;
  const auto frames = static_cast<size_t>(length * rate);
  mix.ExtendTo(first + frames);
  double previous = 0.0, phase = 0.0;
  for (size_t n = 0; n < frames; ++n) {
    const double t = n / rate;
    const double onset = std::min(1.0, t / 0.004);
    double sample;
    if (drum == Drum::Shaker) {
      // The difference of successive noise values keeps only the hiss.
      const double white = noise.Next();
      sample = 0.5 * (white - previous) * onset * std::exp(-t / 0.03);
      previous = white;
    } else {
      const double frequency = 48.0 + 70.0 * std::exp(-t / 0.035);
      // The pitch falls from 118 Hz towards 48 Hz, so phase is summed step by step to keep the
      // wave continuous.
      phase += 2.0 * std::numbers::pi * frequency / rate;
      sample = std::sin(phase) * onset * std::exp(-t / 0.13);
    }
    const double tail = std::min(1.0, (length - t) / 0.02);
    mix.Add(first + n, sample * tail * leftGain, sample * tail * rightGain);
  }
}

}  // namespace brumo_sound
