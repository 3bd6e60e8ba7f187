#pragma once
// Additive synthesis of one note: a sum of partials shaped by an envelope, with optional
// vibrato, a slight chorus and partials that die away like a plucked string or a bell.
#include <vector>

#include "audio_buffer.h"

namespace brumo_sound {

struct Partial {
  double ratio;      // frequency as a multiple of the note's
  double amplitude;
  double decay = 0;  // seconds for the partial to fall to 1/e; 0 keeps it steady
};

struct Timbre {
  std::vector<Partial> partials;
  double attack = 0.01, decay = 0.0, sustain = 1.0, release = 0.1;  // seconds, level
  double ring = 0.0;          // a plucked note sounds at least this long, whatever its length
  double vibratoRate = 0.0;   // Hz
  double vibratoDepth = 0.0;  // fraction of the frequency
  double vibratoDelay = 0.0;  // seconds before the vibrato sets in
  double chorusCents = 0.0;   // two slightly detuned copies instead of one
  double gain = 1.0;
};

struct NoteEvent {
  double start;      // seconds
  double duration;   // seconds until the note is let go
  double frequency;  // Hz
  double velocity;   // 0..1
  double pan;        // -1 left .. 1 right
};

void RenderNote(StereoBuffer& mix, const Timbre& timbre, const NoteEvent& note);

}  // namespace brumo_sound
