/*
 * Holds the tunes as written scores and hands them out by name. Each builder fills in tempo, metre
 * and a one-bar groove, then strings sections together from a few shared melody and chord strings.
 * Nothing is parsed or rendered here, so a wrong note or bar in a string shows up only when the
 * piece is rendered. The finished list is built once and shared by all callers.
 */
#include "tunes.h"

namespace brumo_sound {
namespace {

using I = Instrument;

// "Ráno": a morning walk in G major, 4/4, flute and clarinet over a rippling harp.
Piece Morning() {
  const std::string a =
      "B4:1 D5:1 G5:1.5 F#5:0.5 | E5:1.5 D5:0.5 C5:1 E5:1 | D5:1 B4:1 G4:1 B4:1 | "
      "A4:1 B4:0.5 A4:0.5 F#4:2 | G4:1 B4:1 D5:1 G5:1 | E5:1 G5:1 E5:1 C5:1 | "
      "D5:1.5 C5:0.5 B4:1 A4:1 | G4:3 r:1";
  // Played under the melody in the second verse, so it needs the same eight bars as a and verse.
  const std::string counter = "B3:4 | E4:4 | D4:4 | F#4:4 | B3:4 | E4:4 | F#4:4 | D4:4";
  // The C#5 in bar 7 is outside G major and belongs to the A7 chord there; change the two
  // together.
  const std::string b =
      "G5:1.5 F#5:0.5 E5:1 B4:1 | C5:1 E5:1 G5:2 | D5:1.5 E5:0.5 D5:1 B4:1 | A4:2 D5:2 | "
      "E5:1 F#5:1 G5:1 E5:1 | E5:1.5 D5:0.5 C5:1 E5:1 | C#5:1 E5:1 A5:1 G5:1 | F#5:2 E5:1 D5:1";
  const std::string verse = "G C G D G C D G";

  Piece p;
  p.beatsPerMinute = 92;
  p.beatsPerBar = 4;
  p.groove.bass = {{0, 2, false}, {2, 2, true}};
  for (int i = 0; i < 8; ++i) {
    // Chord tones for the eight half-beat steps, rising to tone 3 on beat 2 and falling back. Over
    // a triad, tone 3 is the root an octave up.
    static const int tones[8] = {0, 2, 1, 2, 3, 2, 1, 2};
    p.groove.arpeggio.push_back({0.5 * i, 0.5, tones[i]});
    // Odd steps fall between the beats and are the louder ones: i = 1 is beat 0.5 at 0.30.
    p.groove.drums.push_back({0.5 * i, Drum::Shaker, i % 2 ? 0.30 : 0.15});
  }
  p.groove.drums.push_back({0, Drum::SoftDrum, 0.5});
  p.groove.drums.push_back({2, Drum::SoftDrum, 0.35});
  // Intro, verse, verse with counter-melody, middle part, verse, ending: 2 + 4 * 8 + 2 = 36 bars.
  // A line must have as many bars as its section has chords.
  p.sections = {
      {"G D", {}, true, true, false, 0.8},
      {verse, {{a, I::Flute}}},
      {verse, {{a, I::Flute}, {counter, I::Clarinet, 0.45, -0.2}}, true, true, true},
      {"Em C G D Em C A7 D", {{b, I::Clarinet, 0.95, 0.1}}, true, true, true},
      {verse, {{a, I::Flute}}, true, true, true},
      {"C G", {{"E5:2 D5:2 | G4:4", I::Flute}}, true, true, false, 0.85},
  };
  return p;
}

// "Podvečer": an evening waltz in F major, 3/4, slow.
Piece Evening() {
  const std::string a =
      "C5:2 A4:1 | D5:2 Bb4:1 | C5:1 A4:1 F4:1 | G4:3 | A4:1 Bb4:1 C5:1 | D5:1 F5:1 D5:1 | "
      "C5:1 Bb4:1 G4:1 | F4:3";
  const std::string counter = "A3:3 | Bb3:3 | C4:3 | C4:3 | A3:3 | D4:3 | E4:2 Bb3:1 | A3:3";
  const std::string b =
      "F5:2 D5:1 | E5:2 C5:1 | D5:1 C5:1 Bb4:1 | A4:2 C5:1 | D5:2 F5:1 | Bb4:1 D5:1 G5:1 | "
      "E5:2 D5:1 | C5:2 Bb4:1";
  const std::string verse = "F Bb F C F Bb C7 F";

  Piece p;
  p.beatsPerMinute = 84;
  p.beatsPerBar = 3;
  p.groove.bass = {{0, 1, false}};
  // Beats count from 0, so the bass takes the first beat of the waltz and the strums the second
  // and third.
  p.groove.strums = {{1, 0.9, 0.8}, {2, 0.9, 0.65}};
  p.sections = {
      {"F C7", {}, true, true, false, 0.8},
      {verse, {{a, I::Clarinet, 0.9}}},
      {verse, {{a, I::Flute}, {counter, I::Clarinet, 0.4, -0.2}}},
      {"Dm Am Bb F Dm Gm C C7", {{b, I::Clarinet, 0.9, 0.1}}},
      {verse, {{a, I::Flute}}},
      {"Bb C7 F", {{"D5:2 Bb4:1 | G4:2 E4:1 | F4:3", I::Flute}}, true, true, false, 0.85},
  };
  return p;
}

// "Jarmark": a village fair in D major, 4/4, mandolin and whistle over an accordion polka beat.
Piece Fair() {
  const std::string a =
      "F#5:0.5 E5:0.5 D5:0.5 E5:0.5 F#5:1 A5:1 | G5:0.5 F#5:0.5 E5:0.5 D5:0.5 B4:1 D5:1 | "
      "A4:1 D5:0.5 E5:0.5 F#5:1 D5:1 | E5:1 C#5:1 A4:2 | "
      "F#5:0.5 E5:0.5 D5:0.5 E5:0.5 F#5:1 A5:1 | B5:1 A5:0.5 G5:0.5 F#5:1 E5:1 | "
      "E5:0.5 F#5:0.5 E5:0.5 D5:0.5 C#5:1 E5:1 | D5:3 r:1";
  const std::string b =
      "D5:1 F#5:1 B5:1.5 A5:0.5 | G5:1 D5:1 B4:2 | A4:0.5 B4:0.5 D5:0.5 E5:0.5 F#5:1 D5:1 | "
      "E5:2 C#5:1 A4:1 | B4:1 D5:1 F#5:1 B5:1 | G5:1.5 F#5:0.5 E5:1 D5:1 | "
      "E5:1 G#5:1 B5:1 G#5:1 | A5:2 G5:1 E5:1";
  const std::string verse = "D G D A D G A D";

  Piece p;
  p.beatsPerMinute = 112;
  p.beatsPerBar = 4;
  p.accompanimentVoice = I::Accordion;
  // Bass on beats 0 and 2, root then fifth, with short strums between them on 1 and 3.
  p.groove.bass = {{0, 1, false}, {2, 1, true}};
  p.groove.strums = {{1, 0.45, 1.8}, {3, 0.45, 1.6}};
  p.groove.drums = {{0, Drum::SoftDrum, 0.5},  {2, Drum::SoftDrum, 0.4}, {1, Drum::Shaker, 0.3},
                    {3, Drum::Shaker, 0.3},    {0.5, Drum::Shaker, 0.12}, {1.5, Drum::Shaker, 0.12},
                    {2.5, Drum::Shaker, 0.12}, {3.5, Drum::Shaker, 0.12}};
  // The pad is off in every section, so padVoice keeps its default without being heard.
  p.sections = {
      {"D A7", {}, false, true, true, 0.85},
      {verse, {{a, I::Mandolin, 1.0, 0.1}}, false, true, true},
      {verse, {{a, I::Mandolin, 1.0, 0.1}, {a, I::Flute, 0.55, -0.15}}, false, true, true},
      {"Bm G D A Bm G E A7", {{b, I::Whistle, 0.9}}, false, true, true},
      {verse, {{a, I::Mandolin, 1.0, 0.1}, {a, I::Whistle, 0.45, -0.15}}, false, true, true},
      {"A7 D", {{"E5:1 C#5:1 A4:1 C#5:1 | D5:4", I::Mandolin, 1.0, 0.1}}, false, true, false, 0.9},
  };
  return p;
}

}  // namespace

const std::vector<Tune>& AllTunes() {
  // Built on the first call and kept until the program ends, so references to it and pointers from
  // FindTune stay valid.
  static const std::vector<Tune> tunes = {{"Rano", 11, Morning()}, {"Podvecer", 23, Evening()}, {"Jarmark", 37, Fair()}};
  return tunes;
}

// The name must match exactly, including case and without accents: "Rano", not "Ráno". Otherwise
// the result is null, which the caller must check.
const Tune* FindTune(const std::string& name) {
  for (const Tune& tune : AllTunes())
    if (tune.name == name) return &tune;
  return nullptr;
}

}  // namespace brumo_sound
