// The path to a real device on Linux: SDL's ALSA driver, with ALSA configured by the test.
#include <string>

#include <gtest/gtest.h>

#include "qt/sound/sdl_audio.h"
#include "qt/sound/sdl_media_backend.h"
#include "qt/sound/sdl_waves.h"
#include "qt_test_app.h"
#include "sound/sound_driver.h"
#include "sound/test_waves.h"

namespace {

class AlsaDeviceTest : public testing::Test {
 protected:
  TSoundDriver UseAlsaConfig(const std::string& Text) {
    const auto File = Temp.Path() / "asound.conf";
    WriteBytes(File, Text);
    return TSoundDriver::Alsa(File);
  }
  TTempFolder Temp;
};

// ALSA's own device that takes everything at once.
TEST_F(AlsaDeviceTest, MusicPlaysToItsEndBesideAWave) {
  const TSoundDriver Driver = UseAlsaConfig("pcm.!default { type null }\n");
  EnsureQtApplication();
  TSdlAudio Audio;
  ASSERT_TRUE(Audio.Ready());
  TSdlMediaBackend Player(Audio);
  TSdlWaves Waves(Audio);
  Player.Open(WriteTone(Temp.Path(), 300).string());
  Player.Play();
  Waves.Play(WriteTone(Temp.Path(), 50).string());
  EXPECT_TRUE(WaitUntil([&] { return Player.Position() == Player.Length(); }, 30000)) << Player.Position();
}

// No device: every sound stays quiet, and nothing reaches standard error, where a player would
// take it for a fault.
TEST_F(AlsaDeviceTest, NoDeviceLeavesEverySoundQuietAndSaysNothing) {
  const TSoundDriver Driver = UseAlsaConfig("");
  testing::internal::CaptureStderr();
  {
    TSdlAudio Audio;
    TSdlWaves Waves(Audio);
    TSdlMediaBackend Player(Audio);
    EXPECT_NO_THROW(Waves.Play(WriteTone(Temp.Path(), 50).string()));
    EXPECT_NO_THROW(Player.Open(WriteTone(Temp.Path(), 60).string()));
    EXPECT_NO_THROW(Player.Play());
    EXPECT_FALSE(Audio.Ready());
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
