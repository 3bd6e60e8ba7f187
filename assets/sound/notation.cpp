/*
 * Turns note names, chord symbols and melody strings into MIDI numbers, semitone sets and timed
 * notes. Notes and chords share one reader for the letter and its sharp or flat, which tells the
 * caller how many characters it used. A melody is split at white space, and its tokens move a
 * running beat along while the bars are checked against the metre.
 */
#include "notation.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace brumo_sound {
namespace {

int PitchClassOf(char letter) {
  switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
  }
}

// Reads the letter and an optional sharp or flat from the front of text; returns the characters used.
size_t ReadPitchClass(const std::string& text, int& pitchClass) {
  pitchClass = text.empty() ? -1 : PitchClassOf(text[0]);
  if (pitchClass < 0) return 0;
  if (text.size() > 1 && text[1] == '#') {
    pitchClass = (pitchClass + 1) % 12;
    return 2;
  }
  if (text.size() > 1 && text[1] == 'b') {
    // Adding 11 goes one semitone down without turning negative: Bb is (11 + 11) % 12 = 10.
    pitchClass = (pitchClass + 11) % 12;
    return 2;
  }
  return 1;
}

std::vector<std::string> Split(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

// Exactly one octave digit, 0 to 8, must follow the pitch: F#5 gives 12 * (5 + 1) + 6 = 78. The
// length is tested before the digit is looked at.
int ParseNote(const std::string& name) {
  int pitchClass;
  const size_t used = ReadPitchClass(name, pitchClass);
  if (used == 0 || used + 1 != name.size() || name[used] < '0' || name[used] > '8')
    throw std::invalid_argument("bad note '" + name + "'");
  return 12 * (name[used] - '0' + 1) + pitchClass;
}

double FrequencyOf(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

Chord ParseChord(const std::string& symbol) {
  Chord chord;
  const size_t used = ReadPitchClass(symbol, chord.root);
  const std::string quality = symbol.substr(used);
  if (used == 0) throw std::invalid_argument("bad chord '" + symbol + "'");
  if (quality.empty()) chord.intervals = {0, 4, 7};
  else if (quality == "m") chord.intervals = {0, 3, 7};
  else if (quality == "7") chord.intervals = {0, 4, 7, 10};
  else if (quality == "m7") chord.intervals = {0, 3, 7, 10};
  else throw std::invalid_argument("bad chord '" + symbol + "'");
  return chord;
}

std::vector<Chord> ParseChords(const std::string& symbols) {
  std::vector<Chord> chords;
  for (const std::string& symbol : Split(symbols)) chords.push_back(ParseChord(symbol));
  return chords;
}

// In C++ the remainder of a negative number is not positive, so 12 is added and the remainder
// taken again: for D (2) and low 40, -38 % 12 is -2, which becomes 10 and gives 50.
int RootFrom(const Chord& chord, int low) { return low + ((chord.root - low) % 12 + 12) % 12; }

std::vector<int> ChordTonesFrom(const Chord& chord, int low, int count) {
  // Starts from the root at or below low, so a third or fifth just above low is not missed: a G
  // chord from 60 starts at 55, drops 55 and 59, and returns 62, 67, 71.
  int root = low - ((low - chord.root) % 12 + 12) % 12;
  std::vector<int> tones;
  // The 4 spare tones replace those dropped below low, which all lie in the first octave, at most
  // four of them.
  for (int octave = 0; static_cast<int>(tones.size()) < count + 4; ++octave)
    for (int interval : chord.intervals) tones.push_back(root + 12 * octave + interval);
  std::vector<int> result;
  for (int tone : tones)
    if (tone >= low && static_cast<int>(result.size()) < count) result.push_back(tone);
  return result;
}

Melody ParseMelody(const std::string& text, int beatsPerBar) {
  Melody melody;
  double beat = 0.0, barStart = 0.0;
  auto closeBar = [&](const std::string& where) {
    if (std::abs(beat - barStart - beatsPerBar) > 1e-9)
      throw std::invalid_argument("bar " + std::to_string(melody.bars + 1) + " lasts " +
                                  std::to_string(beat - barStart) + " beats " + where);
    barStart = beat;
    ++melody.bars;
  };
  for (const std::string& token : Split(text)) {
    if (token == "|") {
      closeBar("before '|'");
      continue;
    }
    const size_t colon = token.find(':');
    if (colon == std::string::npos) throw std::invalid_argument("bad token '" + token + "'");
    const std::string pitch = token.substr(0, colon);
    double beats = 0.0;
    try {
      beats = std::stod(token.substr(colon + 1));
    } catch (const std::exception&) {
      throw std::invalid_argument("bad length in '" + token + "'");
    }
    if (beats <= 0.0) throw std::invalid_argument("bad length in '" + token + "'");
    melody.notes.push_back({beat, beats, pitch == "r" ? -1 : ParseNote(pitch)});
    beat += beats;
  }
  // The last bar needs no '|' after it. If there is one, beat equals barStart here and no empty
  // bar is counted.
  if (beat > barStart) closeBar("at the end");
  return melody;
}

}  // namespace brumo_sound
