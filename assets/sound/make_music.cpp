// Renders one background tune into a wave file.
//   brumo_make_music <tune> <out.wav>
#include <cstdio>
#include <exception>
#include <string>

#include "tunes.h"
#include "wav_file.h"

namespace {

constexpr int kSampleRate = 22050;
constexpr double kPeak = 0.89;  // about 1 dB below full scale

}  // namespace

// Exits with 2 for wrong arguments or an unknown tune, and 1 when rendering or writing fails.
int main(int argc, char** argv) {
  using namespace brumo_sound;
  if (argc != 3) {
    std::fprintf(stderr, "usage: brumo_make_music <tune> <out.wav>\n");
    return 2;
  }
  const Tune* tune = FindTune(argv[1]);
  if (tune == nullptr) {
    std::fprintf(stderr, "no tune named %s\n", argv[1]);
    return 2;
  }
  // RenderPiece throws when a melody and its chords differ in bars; the message then names the
  // tune as well as the section.
  try {
    // The seed belongs to the tune, so its unevenness repeats on each run.
    const StereoBuffer mix = RenderPiece(tune->piece, kSampleRate, tune->seed);
    if (!WriteWave(argv[2], mix, Channels::Stereo, kPeak)) {
      std::fprintf(stderr, "%s: cannot write the tune\n", argv[2]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tune %s: %s\n", tune->name.c_str(), e.what());
    return 1;
  }
  return 0;
}
