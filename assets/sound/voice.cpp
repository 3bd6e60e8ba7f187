/*
 * Renders one note by summing sine oscillators and adds it to a stereo mix. The timbre's partials
 * become oscillators first; then, frame by frame, the envelope sets the level and the vibrato
 * bends the frequency they share. The mix is lengthened to hold the whole note, release included.
 */
#include "voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brumo_sound {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double SmoothStep(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3.0 - 2.0 * x);
}

// Attack, decay and sustain up to the moment the note is let go.
double HeldLevel(const Timbre& timbre, double t) {
  if (timbre.attack > 0.0 && t < timbre.attack) return SmoothStep(t / timbre.attack);
  // Falls in a straight line from 1 to sustain: with sustain 0.6, halfway through the decay gives
  // 0.8.
  if (timbre.decay > 0.0 && t < timbre.attack + timbre.decay)
    return 1.0 - (1.0 - timbre.sustain) * (t - timbre.attack) / timbre.decay;
  return timbre.sustain;
}

struct Oscillator {
  double ratio, amplitude, decay, phase = 0.0;
};

}  // namespace

void RenderNote(StereoBuffer& mix, const Timbre& timbre, const NoteEvent& note) {
  const double rate = mix.rate;
  // With duration 0.2, ring 1.5 and release 0.3, the release starts at 1.5 s and the note lasts
  // 1.8 s.
  const double letGo = std::max(note.duration, timbre.ring);
  const double length = letGo + timbre.release;
  const double nyquistGuard = 0.45 * rate;

  std::vector<Oscillator> oscillators;
  const double spread = std::pow(2.0, timbre.chorusCents / 1200.0);
  for (const Partial& p : timbre.partials) {
    // Partials near half the sample rate would fold back as false tones, so they are left out; at
    // 44100 Hz the limit is 19845 Hz.
    if (note.frequency * p.ratio * spread >= nyquistGuard) continue;
    if (timbre.chorusCents > 0.0) {
      // Two copies at half amplitude keep the sum within the partial's own. The second starts at
      // another phase, so they do not begin in step.
      oscillators.push_back({p.ratio * spread, p.amplitude * 0.5, p.decay});
      oscillators.push_back({p.ratio / spread, p.amplitude * 0.5, p.decay, 1.3});
    } else {
      oscillators.push_back({p.ratio, p.amplitude, p.decay});
    }
  }
  if (oscillators.empty()) return;

  const double angle = (std::clamp(note.pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
  const double level = note.velocity * timbre.gain;
  const double leftGain = std::cos(angle) * level;
  const double rightGain = std::sin(angle) * level;
  // A note let go during its attack or decay fades from the level it has reached, without a jump.
  const double releaseFrom = HeldLevel(timbre, letGo);

  const auto first = static_cast<size_t>(std::lround(std::max(0.0, note.start) * rate));
  const auto frames = static_cast<size_t>(length * rate);
  mix.ExtendTo(first + frames);
  for (size_t n = 0; n < frames; ++n) {
    const double t = n / rate;
    const double envelope =
        t < letGo ? HeldLevel(timbre, t)
                  : releaseFrom * (1.0 - SmoothStep((t - letGo) / std::max(timbre.release, 1e-3)));
    double vibrato = 0.0;
    if (timbre.vibratoDepth > 0.0 && t > timbre.vibratoDelay)
      vibrato = timbre.vibratoDepth * std::min(1.0, (t - timbre.vibratoDelay) / 0.4) *
                std::sin(kTwoPi * timbre.vibratoRate * t);
    const double frequency = note.frequency * (1.0 + vibrato);
    double sample = 0.0;
    for (Oscillator& o : oscillators) {
      const double fade = o.decay > 0.0 ? std::exp(-t / o.decay) : 1.0;
      sample += o.amplitude * fade * std::sin(o.phase);
      // Advancing the phase by the current frequency keeps the wave unbroken while vibrato changes
      // the pitch.
      o.phase += kTwoPi * frequency * o.ratio / rate;
      if (o.phase > kTwoPi) o.phase -= kTwoPi;
    }
    sample *= envelope;
    mix.Add(first + n, sample * leftGain, sample * rightGain);
  }
}

}  // namespace brumo_sound
