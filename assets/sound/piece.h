#pragma once
// A tune as data: tempo, metre, one bar of accompaniment pattern that every bar repeats over its
// chord, and sections of chords with their melody lines.
#include <cstdint>
#include <string>
#include <vector>

#include "audio_buffer.h"
#include "instruments.h"
#include "percussion.h"

namespace brumo_sound {

// Beats count from the start of the bar.
struct BassHit {
  double beat, beats;
  bool fifth;  // the chord's fifth instead of its root
};
struct StrumHit {
  double beat, beats, velocity;
};
struct ArpeggioStep {
  double beat, beats;
  int tone;  // 0 root, 1 third, 2 fifth, 3 the next chord tone up ...
};
struct DrumHit {
  double beat;
  Drum drum;
  double velocity;
};

struct Groove {
  std::vector<BassHit> bass;
  std::vector<StrumHit> strums;
  std::vector<ArpeggioStep> arpeggio;
  std::vector<DrumHit> drums;
};

struct Line {
  std::string notes;  // see ParseMelody
  Instrument instrument;
  double level = 1.0;
  double pan = 0.0;
};

struct Section {
  std::string chords;  // one symbol per bar
  std::vector<Line> lines;
  bool pad = true;
  bool accompaniment = true;
  bool drums = false;
  double level = 1.0;
};

struct Piece {
  double beatsPerMinute;
  int beatsPerBar;
  Groove groove;
  Instrument padVoice = Instrument::Accordion;
  Instrument accompanimentVoice = Instrument::Harp;
  std::vector<Section> sections;
};

// Throws std::invalid_argument when a line's bars do not match its section's chords.
StereoBuffer RenderPiece(const Piece& piece, int sampleRate, uint32_t seed);

}  // namespace brumo_sound
