#include "qt/sound/sound_output.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "qt/sound/wave_media_backend.h"
#include "qt_test_app.h"
#include "sound/fake_sink.h"
#include "sound/test_waves.h"

namespace {

constexpr size_t FramesPer100Ms = TFakeSink::DeviceRate / 10;

TEST(SoundOutput, WavesReachTheDeviceAtOnceAndStayDecodedByPath) {
  TTempFolder Temp;
  const std::string Wave = WriteTone(Temp.Path(), 1000).string();
  const std::vector<int16_t> Tone = ToneSamples(1000);
  TFakeSoundDevice Device;
  // Both calls return before the first frame is written: the second copy sounds over the first.
  Device.Output.PlayWave(Wave);
  Device.Output.PlayWave(Wave);
  std::vector<int16_t> Heard = Device.Sink->Pass(FramesPer100Ms);
  for (size_t Frame = 0; Frame < FramesPer100Ms; Frame += 2) ASSERT_EQ(Heard[2 * Frame], 2 * Tone[Frame / 2]) << Frame;

  // Kept decoded: the file is no longer needed, and a missing one stays quiet.
  std::filesystem::remove(Wave);
  Device.Output.PlayWave(Wave);
  EXPECT_NO_THROW(Device.Output.PlayWave((Temp.Path() / "missing.wav").string()));
  Heard = Device.Sink->Pass(FramesPer100Ms);
  for (size_t Frame = 0; Frame < FramesPer100Ms; Frame += 2)
    ASSERT_EQ(Heard[2 * Frame + 1], 2 * Tone[FramesPer100Ms / 2 + Frame / 2] + Tone[Frame / 2]) << Frame;
}

// The game's own music, through the whole path from the file to the device: every frame of the
// file arrives, at twice its rate, with the frames between lying halfway.
TEST(SoundOutput, GameMusicArrivesAsTheFileHoldsIt) {
  const std::filesystem::path File = std::filesystem::path(BRUMO_GAME_DIR) / "Hudba" / "Rano.wav";
  std::ifstream In(File, std::ios::binary);
  const std::string Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
  // The game's waves are canonical: the samples start right after a 44-byte header.
  ASSERT_EQ(Bytes.compare(36, 4, "data"), 0);
  const auto Sample = [&](size_t Index) {
    return static_cast<int16_t>(static_cast<unsigned char>(Bytes[44 + 2 * Index]) |
                                static_cast<unsigned char>(Bytes[45 + 2 * Index]) << 8);
  };
  const size_t Frames = (Bytes.size() - 44) / 4;

  TFakeSoundDevice Device;
  TWaveMediaBackend Player(Device.Output);
  Player.Open(File.string());
  Player.Play();
  const size_t DeviceFrames = 2 * Frames;
  const std::vector<int16_t> Heard = Device.Sink->Pass((DeviceFrames / TFakeSink::Period + 1) * TFakeSink::Period);
  EXPECT_EQ(Player.Position(), Player.Length());
  for (size_t Frame = 0; Frame < Frames; ++Frame) {
    for (size_t Side = 0; Side < 2; ++Side) {
      ASSERT_EQ(Heard[4 * Frame + Side], Sample(2 * Frame + Side)) << "frame " << Frame;
      const double Next = Frame + 1 < Frames ? Sample(2 * Frame + 2 + Side) : Sample(2 * Frame + Side);
      ASSERT_NEAR(Heard[4 * Frame + 2 + Side], (Sample(2 * Frame + Side) + Next) / 2, 0.5) << "frame " << Frame;
    }
  }
  for (size_t Index = 2 * DeviceFrames; Index < Heard.size(); ++Index) ASSERT_EQ(Heard[Index], 0);
}

// ALSA's own device that takes everything at once, so that the real device path runs here too.
class AlsaDeviceTest : public testing::Test {
 protected:
  void UseAlsaConfig(const std::string& Text) {
    const auto File = Temp.Path() / "asound.conf";
    WriteBytes(File, Text);
    setenv("ALSA_CONFIG_PATH", File.c_str(), 1);
  }
  ~AlsaDeviceTest() override { unsetenv("ALSA_CONFIG_PATH"); }
  TTempFolder Temp;
};

TEST_F(AlsaDeviceTest, MusicPlaysToItsEndThroughTheDeviceAndTheThreadStops) {
  UseAlsaConfig("pcm.!default { type null }\n");
  EnsureQtApplication();
  TSoundOutput Output;
  ASSERT_TRUE(Output.Ready());
  TWaveMediaBackend Player(Output);
  Player.Open(WriteTone(Temp.Path(), 300).string());
  Player.Play();
  Output.PlayWave(WriteTone(Temp.Path(), 50).string());
  EXPECT_TRUE(WaitUntil([&] { return Player.Position() == Player.Length(); }, 30000)) << Player.Position();
}

TEST_F(AlsaDeviceTest, NoDeviceLeavesEverySoundQuiet) {
  UseAlsaConfig("");
  TSoundOutput Output;
  EXPECT_FALSE(Output.Ready());
  EXPECT_NO_THROW(Output.PlayWave(WriteTone(Temp.Path(), 50).string()));
}

}  // namespace
