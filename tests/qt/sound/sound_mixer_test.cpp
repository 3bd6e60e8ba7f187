/*
 * Calls the mixer's Render directly and compares the stereo output with values worked out from the
 * input. The inputs are ramps and constants, so an output value tells which source frame it came
 * from. One group covers resampling to the device's rate, the others the summing of waves and the
 * state of the music. A mixer keeps its position between calls, so the order of the renders within
 * a test matters.
 */
#include "qt/sound/sound_mixer.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <ostream>

#include "qt_test_app.h"
#include "sound/test_waves.h"

namespace {

constexpr int DeviceRate = 44100;

std::shared_ptr<const TDecodedWave> Wave(int Channels, int Rate, std::vector<int16_t> Samples) {
  return std::make_shared<const TDecodedWave>(TDecodedWave{Channels, Rate, std::move(Samples)});
}

// Stereo frames of the mix, Frames at a time, until Count frames.
std::vector<int16_t> RenderFrames(TSoundMixer& Mixer, size_t Count, size_t Piece = 1000) {
  std::vector<int16_t> Out(Count * 2);
  // Render counts frames while the buffer counts samples, hence the factor 2; the last piece is
  // cut to what is left.
  for (size_t Done = 0; Done < Count; Done += Piece) Mixer.Render(Out.data() + 2 * Done, std::min(Piece, Count - Done));
  return Out;
}

struct TRate {
  int Rate;
  int Channels;
};

// GoogleTest finds this by its name and shows the case readably in failure messages.
void PrintTo(const TRate& Case, std::ostream* Out) {
  *Out << Case.Rate << (Case.Channels == 1 ? " mono" : " stereo");
}

class ResamplingTest : public testing::TestWithParam<TRate> {};

// A straight line stays straight between its frames: each device frame lies on the line at its
// own time, and the sound lasts as long at the device's rate as at its own.
TEST_P(ResamplingTest, RampKeepsItsSlopeAndItsLength) {
  const auto [Rate, Channels] = GetParam();
  // The ramps end at 5 * 3000 = 15000 and -7 * 3000 = -21000, so both fit 16 bits.
  constexpr size_t SourceFrames = 3001;
  std::vector<int16_t> Samples;
  for (size_t Frame = 0; Frame < SourceFrames; ++Frame)
    for (int Side = 0; Side < Channels; ++Side) Samples.push_back(static_cast<int16_t>(Side == 0 ? 5 * Frame : -7 * Frame));

  TSoundMixer Mixer(DeviceRate);
  Mixer.AddWave(Wave(Channels, Rate, Samples));
  // A partly covered last device frame still counts: 3001 frames at 48000 make 2757.17, so 2758.
  const size_t Expected = static_cast<size_t>(std::ceil(SourceFrames * static_cast<double>(DeviceRate) / Rate));
  // The 500 extra frames show the silence after the end. Pieces of 377 make the resampling
  // position carry over from one Render call to the next.
  const std::vector<int16_t> Out = RenderFrames(Mixer, Expected + 500, 377);

  for (size_t Frame = 0; Frame < Expected; ++Frame) {
    // Past the last source frame there is nothing to interpolate towards, so its value is held: at
    // 22050, device frame 6001 falls at 3000.5 and is expected to be 3000.
    const double Time = std::min(Frame * static_cast<double>(Rate) / DeviceRate, SourceFrames - 1.0);
    ASSERT_NEAR(Out[2 * Frame], 5 * Time, 1.0) << "frame " << Frame;
    ASSERT_NEAR(Out[2 * Frame + 1], (Channels == 1 ? 5 : -7) * Time, 1.0) << "frame " << Frame;
  }
  for (size_t Sample = 2 * Expected; Sample < Out.size(); ++Sample) ASSERT_EQ(Out[Sample], 0) << "after the end";
}

INSTANTIATE_TEST_SUITE_P(Rates, ResamplingTest,
                         testing::Values(TRate{22050, 1}, TRate{22050, 2}, TRate{44100, 2}, TRate{48000, 1},
                                         TRate{11025, 2}, TRate{8000, 1}, TRate{96000, 2}),
                         [](const auto& Info) {
                           return std::to_string(Info.param.Rate) + (Info.param.Channels == 1 ? "Mono" : "Stereo");
                         });

// The first frame sums to 30000 + 30000 - 30000 = 30000; clipping after each addition would give
// 2767 instead. The next two frames reach 60000 and -60000 and are clipped, and the fourth lies
// past every wave.
TEST(SoundMixer, SumsEverySoundAndHoldsTheSumToSixteenBits) {
  TSoundMixer Mixer(DeviceRate);
  const auto Loud = Wave(2, DeviceRate, {30000, -30000, 30000, -30000, 30000, -30000});
  const auto Against = Wave(2, DeviceRate, {-30000, 30000});
  Mixer.AddWave(Loud);
  Mixer.AddWave(Loud);
  Mixer.AddWave(Against);
  // The sum is held to the range, not each sound: while the third sounds, the first frame is in it.
  EXPECT_EQ(RenderFrames(Mixer, 4), (std::vector<int16_t>{30000, -30000, 32767, -32768, 32767, -32768, 0, 0}));
  EXPECT_EQ(RenderFrames(Mixer, 1), (std::vector<int16_t>{0, 0})) << "every wave has ended";
}

TEST(SoundMixer, MusicWaitsToBePlayedPausesRewindsAndEndsBesideWaves) {
  TTempFolder Temp;
  const auto File = Temp.Path() / "music.wav";
  // 100 frames at the device's rate, each frame's value its number from 1.
  std::vector<int16_t> Ramp(100);
  // Values from 1 up keep the first frame distinct from silence.
  for (size_t Frame = 0; Frame < Ramp.size(); ++Frame) Ramp[Frame] = static_cast<int16_t>(Frame + 1);
  WriteBytes(File, WaveBytes({1, DeviceRate, 16}, SampleBytes(Ramp)));

  TSoundMixer Mixer(DeviceRate);
  Mixer.SetMusic(std::make_unique<TWaveReader>(File));
  EXPECT_EQ(RenderFrames(Mixer, 10), std::vector<int16_t>(20, 0)) << "held at its start";
  EXPECT_EQ(Mixer.MusicProgress().Frames, 0u);

  Mixer.SetMusicPlaying(true);
  Mixer.AddWave(Wave(1, DeviceRate, {1000}));
  std::vector<int16_t> Out = RenderFrames(Mixer, 30);
  EXPECT_EQ(Out[0], 1001) << "the wave sounds over the music";
  // The right side of the 30th frame: the one-frame wave is long over, and mono music reaches both
  // sides.
  EXPECT_EQ(Out[2 * 29 + 1], 30);
  EXPECT_EQ(Mixer.MusicProgress().Frames, 30u);

  Mixer.SetMusicPlaying(false);
  // Rendering while paused must not use up music, or the next frame heard would not be 31.
  EXPECT_EQ(RenderFrames(Mixer, 5), std::vector<int16_t>(10, 0));
  Mixer.SetMusicPlaying(true);
  EXPECT_EQ(RenderFrames(Mixer, 1)[0], 31) << "goes on where it stood";

  // Rewinding also stops the playing, so the music needs SetMusicPlaying again before frame 1 is
  // heard.
  Mixer.RewindMusic();
  EXPECT_EQ(Mixer.MusicProgress().Frames, 0u);
  EXPECT_EQ(RenderFrames(Mixer, 1)[0], 0) << "held at its start again";
  Mixer.SetMusicPlaying(true);
  // Runs 20 frames past the end: they are silent, and the progress stays at the 100 frames the
  // file has.
  Out = RenderFrames(Mixer, 120);
  EXPECT_EQ(Out[0], 1);
  EXPECT_EQ(Out[2 * 99], 100);
  EXPECT_EQ(Out[2 * 100], 0);
  EXPECT_EQ(Mixer.MusicProgress().Frames, 100u);
  EXPECT_TRUE(Mixer.MusicProgress().Ended);

  Mixer.SetMusic(nullptr);
  EXPECT_FALSE(Mixer.MusicProgress().Ended);
}

}  // namespace
