/*
 * Mixes a whole piece into one stereo buffer, section after section. Each section's melody lines
 * are played first, then its chords drive pad, bass, strums, arpeggios and drums bar by bar.
 * Positions are counted in beats from the start of the piece, and Performer turns them into
 * seconds and adds a little unevenness from a seeded generator. That generator advances with every
 * note and hit, so changing the order of calls changes the sound. Tail, room and fade are applied
 * once at the end.
 */
#include <algorithm>
#include <stdexcept>

#include "notation.h"
#include "piece.h"
#include "reverb.h"
#include "voice.h"

namespace brumo_sound {
namespace {

// Registers (MIDI) and levels of the band's parts.
constexpr int kPadLow = 55, kStrumLow = 60, kArpeggioLow = 55, kBassLow = 40;
constexpr double kLeadVelocity = 0.8, kPadVelocity = 0.22, kStrumVelocity = 0.3,
                 kArpeggioVelocity = 0.26, kBassVelocity = 0.55;
constexpr double kPadPan = -0.35, kAccompanimentPan = 0.35, kDrumPan = 0.25;
constexpr double kStrumSpread = 0.012;      // seconds between the strings of a strum
constexpr double kLegato = 0.95;            // a note is let go a little before the next one
constexpr double kTimingJitter = 0.006;     // seconds
constexpr double kVelocityJitter = 0.08;
constexpr double kTailSeconds = 3.5, kFadeSeconds = 1.5, kRoom = 0.22;

class Performer {
 public:
  // Keeps a reference to the mix, which must outlive the performer. Drum sounds get a generator of
  // their own, apart from the one for timing and loudness.
  Performer(StereoBuffer& mix, double beatSeconds, uint32_t seed)
      : mix_(mix), beatSeconds_(beatSeconds), feel_(seed), drums_(seed ^ 0x5bd1e995u) {}

  void Play(Instrument instrument, double beat, double beats, int midi, double velocity, double pan) {
    // The jitter could move a note on beat 0 to before the start of the mix, hence the clamp.
    const double start = std::max(0.0, beat * beatSeconds_ + kTimingJitter * feel_.Next());
    const double loudness = velocity * (1.0 + kVelocityJitter * feel_.Next());
    RenderNote(mix_, TimbreOf(instrument),
               {start, beats * beatSeconds_ * kLegato, FrequencyOf(midi), loudness, pan});
  }
  // Only the loudness varies here; drums stay exactly on the beat and hold the time for the other
  // parts.
  void Hit(Drum drum, double beat, double velocity) {
    RenderDrum(mix_, drum, beat * beatSeconds_, velocity * (1.0 + kVelocityJitter * feel_.Next()),
               kDrumPan, drums_);
  }
  double Seconds(double beat) const { return beat * beatSeconds_; }

 private:
  StereoBuffer& mix_;
  double beatSeconds_;
  Noise feel_;
  Noise drums_;
};

void PlayBar(Performer& band, const Piece& piece, const Section& section, const Chord& chord, double barBeat) {
  const Groove& groove = piece.groove;
  const double level = section.level;
  if (section.pad)
    for (int tone : ChordTonesFrom(chord, kPadLow, 3))
      band.Play(piece.padVoice, barBeat, piece.beatsPerBar, tone, kPadVelocity * level, kPadPan);
  const int root = RootFrom(chord, kBassLow);
  // A fifth is seven semitones above the root.
  for (const BassHit& hit : groove.bass)
    band.Play(Instrument::Bass, barBeat + hit.beat, hit.beats, hit.fifth ? root + 7 : root,
              kBassVelocity * level, 0.0);
  if (section.accompaniment) {
    const std::vector<int> strum = ChordTonesFrom(chord, kStrumLow, 3);
    // The spread is fixed in seconds but Play expects beats. At 120 beats per minute a beat lasts
    // 0.5 s, so 0.012 s becomes 0.024 beats and the third string sounds 0.048 beats after the
    // first.
    const double spreadBeats = kStrumSpread / band.Seconds(1.0);
    for (const StrumHit& hit : groove.strums)
      for (size_t i = 0; i < strum.size(); ++i)
        band.Play(piece.accompanimentVoice, barBeat + hit.beat + i * spreadBeats, hit.beats, strum[i],
                  kStrumVelocity * hit.velocity * level, kAccompanimentPan);
    const std::vector<int> arpeggio = ChordTonesFrom(chord, RootFrom(chord, kArpeggioLow), 6);
    // Step tones beyond the last chord tone wrap round: with six tones, step 7 plays index 1.
    for (const ArpeggioStep& step : groove.arpeggio)
      band.Play(piece.accompanimentVoice, barBeat + step.beat, step.beats,
                arpeggio[static_cast<size_t>(step.tone) % arpeggio.size()], kArpeggioVelocity * level,
                kAccompanimentPan);
  }
  if (section.drums)
    for (const DrumHit& hit : groove.drums) band.Hit(hit.drum, barBeat + hit.beat, hit.velocity * level);
}

}  // namespace

StereoBuffer RenderPiece(const Piece& piece, int sampleRate, uint32_t seed) {
  StereoBuffer mix(sampleRate);
  Performer band(mix, 60.0 / piece.beatsPerMinute, seed);
  double sectionBeat = 0.0;
  for (size_t s = 0; s < piece.sections.size(); ++s) {
    const Section& section = piece.sections[s];
    const std::vector<Chord> chords = ParseChords(section.chords);
    for (const Line& line : section.lines) {
      const Melody melody = ParseMelody(line.notes, piece.beatsPerBar);
      // One chord covers one bar, so a melody of another length would drift against the band.
      if (melody.bars != static_cast<int>(chords.size()))
        throw std::invalid_argument("section " + std::to_string(s + 1) + ": " +
                                    std::to_string(melody.bars) + " bars of melody over " +
                                    std::to_string(chords.size()) + " chords");
      // Negative MIDI numbers make no sound.
      for (const ScoreNote& note : melody.notes)
        if (note.midi >= 0)
          band.Play(line.instrument, sectionBeat + note.beat, note.beats, note.midi,
                    kLeadVelocity * line.level * section.level, line.pan);
    }
    for (size_t bar = 0; bar < chords.size(); ++bar)
      PlayBar(band, piece, section, chords[bar], sectionBeat + static_cast<double>(bar * piece.beatsPerBar));
    sectionBeat += static_cast<double>(chords.size() * piece.beatsPerBar);
  }
  // Leaves room for the last notes to ring: 160 beats at 120 per minute take 80 s, so the mix is
  // at least 83.5 s long. The fade runs last so that it also covers what the room adds.
  mix.ExtendTo(static_cast<size_t>((band.Seconds(sectionBeat) + kTailSeconds) * sampleRate));
  AddRoom(mix, kRoom);
  mix.FadeOutEnd(kFadeSeconds);
  return mix;
}

}  // namespace brumo_sound
