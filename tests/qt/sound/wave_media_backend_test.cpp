/*
 * Drives the media player through a fake sound device, where time passes as the test asks the sink
 * for frames. Sink->Pass returns what the device would have heard, and the player's position is
 * then compared with the milliseconds passed. The rule behind most checks is that position equals
 * length once the last frame has been played and not before, since that equality marks the end.
 * The tests also cover unreadable files and a computer without a sound device.
 */
#include "qt/sound/wave_media_backend.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "qt_test_app.h"
#include "sound/fake_sink.h"
#include "sound/test_waves.h"

namespace {

// The device runs at 44100 Hz, twice the rate of the test tones, so this is 4410 frames.
constexpr size_t FramesPer100Ms = TFakeSink::DeviceRate / 10;

class WaveMediaBackendTest : public testing::Test {
 protected:
  std::string Tone(int Milliseconds) { return WriteTone(Temp.Path(), Milliseconds).string(); }
  // A file that exists but has no RIFF header, to tell bad content from a missing path.
  std::string Garbage() {
    const auto File = Temp.Path() / "broken.wav";
    std::ofstream(File) << "this is no music at all";
    return File.string();
  }
  TTempFolder Temp;
};

// True for an empty list too, so it says nothing about how many samples came.
bool Silent(const std::vector<int16_t>& Samples) {
  return std::all_of(Samples.begin(), Samples.end(), [](int16_t Sample) { return Sample == 0; });
}

TEST_F(WaveMediaBackendTest, FilePlaysToItsEndWherePositionEqualsLengthAndAgainFromTheStart) {
  TFakeSoundDevice Device;
  TWaveMediaBackend Player(Device.Output);
  Player.Open(Tone(300));
  EXPECT_EQ(Player.Length(), 300);
  EXPECT_EQ(Player.Position(), 0);

  Player.Play();
  const std::vector<int16_t> Heard = Device.Sink->Pass(FramesPer100Ms);
  EXPECT_EQ(Player.Position(), 100);
  // The device gets the file's own samples, twice as many frames at twice the rate.
  const std::vector<int16_t> Tone = ToneSamples(300);
  // Even device frames fall exactly on file samples: device frame 10 is file sample 5. The odd
  // ones between them are not compared. The mono sample must reach both the left and the right
  // channel.
  for (size_t Frame = 0; Frame < FramesPer100Ms; Frame += 2) {
    ASSERT_EQ(Heard[2 * Frame], Tone[Frame / 2]) << "frame " << Frame;
    ASSERT_EQ(Heard[2 * Frame + 1], Tone[Frame / 2]) << "frame " << Frame;
  }

  Device.Sink->Pass(FramesPer100Ms);
  EXPECT_EQ(Player.Position(), 200);
  // The last 100 ms are split so that the position can be seen one period, 441 frames or 10 ms,
  // before the end.
  Device.Sink->Pass(FramesPer100Ms - TFakeSink::Period);
  EXPECT_EQ(Player.Position(), 290) << "not over before its last frame has been played";
  Device.Sink->Pass(TFakeSink::Period);
  EXPECT_EQ(Player.Position(), Player.Length());
  EXPECT_TRUE(Silent(Device.Sink->Pass(FramesPer100Ms)));
  EXPECT_EQ(Player.Position(), Player.Length());

  Player.Stop();  // a finished file stays at its end
  EXPECT_EQ(Player.Position(), Player.Length());
  Player.Play();  // and plays from its start again
  EXPECT_FALSE(Silent(Device.Sink->Pass(FramesPer100Ms)));
  EXPECT_EQ(Player.Position(), 100);
  Player.Rewind();
  EXPECT_EQ(Player.Position(), 0);
  EXPECT_TRUE(Silent(Device.Sink->Pass(FramesPer100Ms))) << "rewound, it waits to be played";
}

// 446 frames last 20.2 ms, which is 20 ms; 882 device frames played are 20.0 ms of them.
TEST_F(WaveMediaBackendTest, PositionStaysBelowTheLengthUntilTheLastFrameHasPlayed) {
  // The 446 file frames become 892 device frames. After two periods, 882, ten are still to come,
  // so the position is held at 19 although 20 ms have passed; the third period plays them and
  // brings it to 20.
  const auto File = Temp.Path() / "short.wav";
  WriteBytes(File, WaveBytes({}, SampleBytes(std::vector<int16_t>(446, 1000))));
  TFakeSoundDevice Device;
  TWaveMediaBackend Player(Device.Output);
  Player.Open(File.string());
  EXPECT_EQ(Player.Length(), 20);
  Player.Play();
  Device.Sink->Pass(2 * TFakeSink::Period);
  EXPECT_EQ(Player.Position(), 19);
  Device.Sink->Pass(TFakeSink::Period);
  EXPECT_EQ(Player.Position(), 20);
}

TEST_F(WaveMediaBackendTest, StopKeepsThePositionPlayGoesOnAndCloseSilences) {
  TFakeSoundDevice Device;
  TWaveMediaBackend Player(Device.Output);
  Player.Open(Tone(2000));
  Player.Play();
  Device.Sink->Pass(FramesPer100Ms);
  Player.Stop();
  // Device time goes on while the player is stopped, but must not count towards the position.
  EXPECT_TRUE(Silent(Device.Sink->Pass(FramesPer100Ms)));
  EXPECT_EQ(Player.Position(), 100);
  Player.Play();
  Device.Sink->Pass(FramesPer100Ms);
  EXPECT_EQ(Player.Position(), 200);

  Player.Close();
  EXPECT_TRUE(Silent(Device.Sink->Pass(FramesPer100Ms)));
  EXPECT_EQ(Player.Position(), 0);
  EXPECT_EQ(Player.Length(), 0);
}

TEST_F(WaveMediaBackendTest, UnreadableOrMissingFileFailsToOpen) {
  TFakeSoundDevice Device;
  TWaveMediaBackend Player(Device.Output);
  // With a device the content is read on opening, so garbage fails here, unlike in the test
  // without a device.
  EXPECT_THROW(Player.Open(Garbage()), EMediaError);
  EXPECT_THROW(Player.Open((Temp.Path() / "missing.wav").string()), EMediaError);
  EXPECT_NO_THROW(Player.Play());  // nothing open: nothing happens
  EXPECT_EQ(Player.Position(), 0);
  EXPECT_EQ(Player.Length(), 0);
}

TEST_F(WaveMediaBackendTest, WithoutDeviceAnExistingFileOpensButNeverReachesItsEnd) {
  // Without a device even garbage opens, as long as the file exists. Length stays above the
  // position of 0, so code waiting for the two to meet does not take the music for finished at
  // once.
  TSoundOutput Output(NoSoundDevice);
  TWaveMediaBackend Player(Output);
  for (const std::string& File : {Tone(50), Garbage()}) {
    EXPECT_NO_THROW(Player.Open(File)) << File;
    EXPECT_NO_THROW(Player.Play());
    EXPECT_EQ(Player.Position(), 0);
    EXPECT_LT(Player.Position(), Player.Length());
    EXPECT_NO_THROW(Player.Stop());
    EXPECT_NO_THROW(Player.Rewind());
  }
  EXPECT_FALSE(Output.Ready());
  EXPECT_NO_THROW(Output.PlayWave(Tone(50)));
  EXPECT_THROW(Player.Open((Temp.Path() / "missing.wav").string()), EMediaError);
}

}  // namespace
