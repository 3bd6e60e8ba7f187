#include "instruments.h"

namespace brumo_sound {
namespace {

// Soft, breathy and nearly sine-like, with a late vibrato.
Timbre MakeFlute() {
  Timbre t;
  t.partials = {{1, 1.0}, {2, 0.30}, {3, 0.10}, {4, 0.04}};
  t.attack = 0.07;
  t.decay = 0.15;
  t.sustain = 0.8;
  t.release = 0.15;
  t.vibratoRate = 5.0;
  t.vibratoDepth = 0.004;
  t.vibratoDelay = 0.25;
  t.gain = 0.9;
  return t;
}

// Hollow: strong odd partials.
Timbre MakeClarinet() {
  Timbre t;
  t.partials = {{1, 1.0}, {2, 0.04}, {3, 0.42}, {4, 0.03}, {5, 0.22}, {7, 0.10}, {9, 0.05}};
  t.attack = 0.05;
  t.decay = 0.2;
  t.sustain = 0.75;
  t.release = 0.12;
  t.vibratoRate = 4.5;
  t.vibratoDepth = 0.002;
  t.vibratoDelay = 0.35;
  t.gain = 0.75;
  return t;
}

// A pure tone an octave up, like a shepherd's whistle.
Timbre MakeWhistle() {
  Timbre t;
  t.partials = {{1, 1.0}, {2, 0.12}, {3, 0.03}};
  t.attack = 0.03;
  t.decay = 0.1;
  t.sustain = 0.85;
  t.release = 0.08;
  t.vibratoRate = 5.5;
  t.vibratoDepth = 0.005;
  t.vibratoDelay = 0.15;
  t.gain = 0.7;
  return t;
}

// Bright plucked string that fades fast.
Timbre MakeMandolin() {
  Timbre t;
  t.partials = {{1, 1.0, 0.55}, {2, 0.55, 0.40}, {3, 0.35, 0.30}, {4, 0.22, 0.22},
                {5, 0.14, 0.18}, {6, 0.08, 0.14}, {8, 0.04, 0.10}};
  t.attack = 0.004;
  t.release = 0.08;
  t.ring = 0.6;
  t.chorusCents = 4;
  t.gain = 0.8;
  return t;
}

// Warm plucked string that rings on.
Timbre MakeHarp() {
  Timbre t;
  t.partials = {{1, 1.0, 1.4}, {2, 0.45, 0.8}, {3, 0.20, 0.5}, {4, 0.10, 0.35}, {5, 0.05, 0.25}};
  t.attack = 0.006;
  t.release = 0.2;
  t.ring = 1.6;
  t.gain = 0.8;
  return t;
}

// Reedy held chords, two reeds a little apart.
Timbre MakeAccordion() {
  Timbre t;
  t.partials = {{1, 1.0}, {2, 0.55}, {3, 0.40}, {4, 0.22}, {5, 0.15}, {6, 0.08}};
  t.attack = 0.18;
  t.decay = 0.3;
  t.sustain = 0.8;
  t.release = 0.3;
  t.chorusCents = 7;
  t.gain = 0.5;
  return t;
}

// Round plucked bass, damped when let go.
Timbre MakeBass() {
  Timbre t;
  t.partials = {{1, 1.0, 1.2}, {2, 0.45, 0.6}, {3, 0.18, 0.35}, {4, 0.07, 0.25}};
  t.attack = 0.008;
  t.release = 0.09;
  t.gain = 1.0;
  return t;
}

// Small bell: inharmonic partials, the high ones dying first.
Timbre MakeBell() {
  Timbre t;
  t.partials = {{1, 1.0, 0.9}, {2.0, 0.55, 0.6}, {2.76, 0.40, 0.4}, {5.40, 0.22, 0.2},
                {8.93, 0.10, 0.12}};
  t.attack = 0.003;
  t.release = 0.15;
  t.ring = 0.9;
  t.gain = 1.0;
  return t;
}

}  // namespace

const Timbre& TimbreOf(Instrument instrument) {
  static const Timbre flute = MakeFlute(), clarinet = MakeClarinet(), whistle = MakeWhistle(),
                      mandolin = MakeMandolin(), harp = MakeHarp(), accordion = MakeAccordion(),
                      bass = MakeBass(), bell = MakeBell();
  switch (instrument) {
    case Instrument::Flute: return flute;
    case Instrument::Clarinet: return clarinet;
    case Instrument::Whistle: return whistle;
    case Instrument::Mandolin: return mandolin;
    case Instrument::Harp: return harp;
    case Instrument::Accordion: return accordion;
    case Instrument::Bass: return bass;
    case Instrument::Bell: return bell;
  }
  return flute;
}

}  // namespace brumo_sound
