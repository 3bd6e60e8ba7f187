// Every sound as a player hears it: what reaches a device that records what it is given.
#include <QThread>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "qt/sound/sdl_audio.h"
#include "qt/sound/sdl_media_backend.h"
#include "qt/sound/sdl_waves.h"
#include "qt_test_app.h"
#include "sound/sound_driver.h"
#include "sound/test_waves.h"

namespace {

// The tone files' own loudness (test_waves.h), and what a resampled peak may stray from it.
constexpr int ToneLoudness = 8000;
constexpr int LevelLoudness = 5000;
// The resampler rings by some tenth of a level at its edges; still far from one sound alone.
constexpr int LevelSlack = 1500;
constexpr int Slack = 600;
// How far the recording of a sound may be off its length: the mixer starts and ends a sound at
// the edges of its own buffer (2048 frames, 46 ms).
constexpr int64_t EdgeMs = 50;

class HeardSoundTest : public testing::Test {
 protected:
  std::filesystem::path Recorded() const { return Temp.Path() / "device.raw"; }
  std::string Tone(int Milliseconds) { return WriteTone(Temp.Path(), Milliseconds).string(); }
  // A wave that holds one level throughout: sounds added to it show in its peak whatever their
  // phase, which two tones started at different moments would not.
  std::string Level(int Milliseconds) {
    const auto File = Temp.Path() / ("level" + std::to_string(Milliseconds) + ".wav");
    WriteBytes(File, WaveBytes({}, SampleBytes(std::vector<int16_t>(22050 * Milliseconds / 1000, LevelLoudness))));
    return File.string();
  }
  TTempFolder Temp;
  TSoundDriver Driver = TSoundDriver::Recording(Recorded());
};

TEST_F(HeardSoundTest, MusicIsHeardForItsLengthWhateverItsNameAndThenSilence) {
  const auto File = Temp.Path() / "Rano.mp3";  // a wave, as the game's music is
  WriteBytes(File, WaveBytes({}, SampleBytes(ToneSamples(300))));
  {
    TSdlAudio Audio;
    TSdlMediaBackend Player(Audio);
    Player.Open(File.string());
    EXPECT_EQ(Player.Length(), 300);
    Player.Play();
    ASSERT_TRUE(WaitUntil([&] { return Player.Position() == Player.Length(); }, 10000));
    QThread::msleep(200);
  }
  const TRecording Heard(Recorded());
  EXPECT_NEAR(Heard.MaxLoudness(), ToneLoudness, Slack);
  EXPECT_NEAR(Heard.SoundingMs(), 300, EdgeMs);
}

TEST_F(HeardSoundTest, StoppedRewoundOrClosedMusicFallsSilent) {
  {
    TSdlAudio Audio;
    TSdlMediaBackend Player(Audio);
    Player.Open(Tone(3000));
    Player.Play();
    ASSERT_TRUE(WaitUntil([&] { return Player.Position() >= 200; }, 10000));
    Player.Stop();
    const int64_t StoppedAt = Player.Position();
    QThread::msleep(400);
    EXPECT_EQ(Player.Position(), StoppedAt);
    Player.Play();
    ASSERT_TRUE(WaitUntil([&] { return Player.Position() >= StoppedAt + 200; }, 10000));
    Player.Rewind();
    QThread::msleep(400);
    EXPECT_EQ(Player.Position(), 0) << "rewound, it waits at its start";
    Player.Play();
    ASSERT_TRUE(WaitUntil([&] { return Player.Position() >= 200; }, 10000));
    EXPECT_LT(Player.Position(), StoppedAt + 200) << "played again from its start";
    Player.Close();
    QThread::msleep(400);
  }
  const TRecording Heard(Recorded());
  EXPECT_NEAR(Heard.MaxLoudness(), ToneLoudness, Slack);
  EXPECT_EQ(Heard.Pauses(300), 2) << "silent while stopped and while rewound";
  EXPECT_TRUE(Heard.SilentFrom(Heard.Ms() - 300)) << "silent once closed";
}

// The news sound: it starts at once and the caller goes on while it sounds; a second copy sounds
// over the first, and over the music.
TEST_F(HeardSoundTest, WavesSoundAtOnceOverEachOtherAndOverTheMusic) {
  {
    TSdlAudio Audio;
    TSdlWaves Waves(Audio);
    TSdlMediaBackend Player(Audio);
    const std::string Wave = Level(1000);
    Waves.Play(Wave);
    Waves.Play(Wave);
    QThread::msleep(300);
  }
  const TRecording Heard(Recorded());
  EXPECT_NEAR(Heard.MaxLoudness(), 2 * LevelLoudness, LevelSlack);
  EXPECT_LT(Heard.SoundingMs(), 500) << "the device closed long before the sound would have ended";
  EXPECT_GT(Heard.SoundingMs(), 100);
}

TEST_F(HeardSoundTest, WaveSoundsOverTheMusic) {
  {
    TSdlAudio Audio;
    TSdlWaves Waves(Audio);
    TSdlMediaBackend Player(Audio);
    Player.Open(Tone(1000));
    Player.Play();
    Waves.Play(Level(400));
    QThread::msleep(300);
  }
  EXPECT_NEAR(TRecording(Recorded()).MaxLoudness(), ToneLoudness + LevelLoudness, LevelSlack);
}

// Loaded once and kept: the file is no longer needed, and a missing or broken one stays quiet.
TEST_F(HeardSoundTest, WaveIsKeptOnceLoadedAndAMissingOneStaysQuiet) {
  {
    TSdlAudio Audio;
    TSdlWaves Waves(Audio);
    const std::string Wave = Level(1000), Broken = (Temp.Path() / "broken.wav").string();
    WriteBytes(Broken, "RIFF, but nothing more");
    EXPECT_NO_THROW(Waves.Play((Temp.Path() / "missing.wav").string()));
    EXPECT_NO_THROW(Waves.Play(Broken));
    QThread::msleep(150);
    Waves.Play(Wave);
    std::filesystem::remove(Wave);
    Waves.Play(Wave);
    QThread::msleep(300);
  }
  const TRecording Heard(Recorded());
  EXPECT_NEAR(Heard.MaxLoudness(), 2 * LevelLoudness, LevelSlack);
  EXPECT_EQ(std::count_if(Heard.Samples.begin(), Heard.Samples.begin() + 2 * TRecording::Rate / 10,
                          [](int16_t Sample) { return Sample != 0; }),
            0)
      << "the missing and the broken file were not heard";
}

// A machine without any sound device: every sound is quietly nothing.
TEST(WithoutSoundDevice, WavesStayQuiet) {
  TTempFolder Temp;
  const TSoundDriver Driver = TSoundDriver::None();
  TSdlAudio Audio;
  TSdlWaves Waves(Audio);
  EXPECT_NO_THROW(Waves.Play(WriteTone(Temp.Path(), 50).string()));
  EXPECT_FALSE(Audio.Ready());
}

}  // namespace
