// The newspaper's jingle: four small bells rising through a major chord, about 1.4 seconds.
//   brumo_make_jingle <out.wav>
#include <cstdio>

#include "instruments.h"
#include "notation.h"
#include "reverb.h"
#include "wav_file.h"

namespace {

constexpr int kSampleRate = 22050;
constexpr double kPeak = 0.8;
constexpr double kLength = 1.4;  // seconds

// Start is in seconds from the beginning of the jingle, and velocity sets the loudness of the
// bell.
struct Chime {
  double start;
  const char* note;
  double velocity;
};
constexpr Chime kChimes[] = {{0.00, "C6", 0.7}, {0.11, "E6", 0.7}, {0.22, "G6", 0.75}, {0.36, "C7", 0.9}};

}  // namespace

// Exits with 2 for wrong arguments and 1 when the file cannot be written.
int main(int argc, char** argv) {
  using namespace brumo_sound;
  if (argc != 2) {
    std::fprintf(stderr, "usage: brumo_make_jingle <out.wav>\n");
    return 2;
  }
  StereoBuffer mix(kSampleRate);
  for (const Chime& chime : kChimes)
    RenderNote(mix, TimbreOf(Instrument::Bell),
               {chime.start, 0.1, FrequencyOf(ParseNote(chime.note)), chime.velocity, 0.0});
  // Fixes the length however long the bells ring. It must come before the fade, since a later cut
  // would remove the faded end.
  mix.Truncate(static_cast<size_t>(kLength * kSampleRate));
  AddRoom(mix, 0.15);
  mix.FadeOutEnd(0.1);
  if (!WriteWave(argv[1], mix, Channels::Mono, kPeak)) {
    std::fprintf(stderr, "%s: cannot write the jingle\n", argv[1]);
    return 1;
  }
  return 0;
}
