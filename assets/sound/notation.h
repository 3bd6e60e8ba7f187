#pragma once
// The written music: note names ("F#5", "Bb3"), chord symbols ("G", "Em", "A7") and melodies
// written as "note:beats" tokens with bars separated by '|'. Bad input throws
// std::invalid_argument naming the token, so a wrong bar stops the build.
#include <string>
#include <vector>

namespace brumo_sound {

// MIDI number: C4 = 60, A4 = 69.
int ParseNote(const std::string& name);
double FrequencyOf(int midi);

struct Chord {
  int root;                     // pitch class 0..11, C = 0
  std::vector<int> intervals;   // semitones above the root, 0 first
};
Chord ParseChord(const std::string& symbol);
std::vector<Chord> ParseChords(const std::string& symbols);

// The lowest root of the chord at or above `low`.
int RootFrom(const Chord& chord, int low);

// The chord's tones from the lowest one at or above `low`, going up: root position first,
// then the next octave, as many as asked for.
std::vector<int> ChordTonesFrom(const Chord& chord, int low, int count);

struct ScoreNote {
  double beat;   // from the start of the melody
  double beats;  // length
  int midi;      // -1 for a rest
};

struct Melody {
  std::vector<ScoreNote> notes;
  int bars = 0;
};
// Every bar must add up to beatsPerBar.
Melody ParseMelody(const std::string& text, int beatsPerBar);

}  // namespace brumo_sound
