#include "qt/sound/sdl_media_backend.h"

#include <QElapsedTimer>
#include <QThread>

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "qt/sound/sdl_audio.h"
#include "qt_test_app.h"
#include "sound/sound_driver.h"
#include "sound/test_music.h"
#include "sound/test_waves.h"

namespace {

// Whether Done holds within a generous time-out, looked at again every few milliseconds.
bool PollUntil(const std::function<bool()>& Done) {
  QElapsedTimer Clock;
  Clock.start();
  while (!Done()) {
    if (Clock.elapsed() > 10000) return false;
    QThread::msleep(2);
  }
  return true;
}

class SdlMediaBackendTest : public testing::Test {
 protected:
  std::string File(const char* Name, const std::string& Bytes) {
    const auto Path = Temp.Path() / Name;
    WriteBytes(Path, Bytes);
    return Path.string();
  }
  std::string Tone(int Milliseconds) { return WriteTone(Temp.Path(), Milliseconds).string(); }
  std::string Midi() { return File("song.mid", OneNoteMidiBytes()); }
  std::string Garbage() { return File("broken.wav", "this is no music at all"); }
  std::string Missing() { return (Temp.Path() / "missing.wav").string(); }
  // Plays until the position passes through the file and stands at its end.
  static void PlayThrough(TSdlMediaBackend& Player) {
    bool WentThrough = false;
    EXPECT_TRUE(PollUntil([&] {
      const int64_t Now = Player.Position();
      EXPECT_LE(Now, Player.Length());
      WentThrough |= Now > 0 && Now < Player.Length();
      return Now == Player.Length();
    }));
    EXPECT_TRUE(WentThrough) << "the position moves through the file before it stands at its end";
  }
  TTempFolder Temp;
};

class WithSoundDevice : public SdlMediaBackendTest {
 protected:
  TSoundDriver Driver = TSoundDriver::Paced();
  TSdlAudio Audio;
  TSdlMediaBackend Player{Audio};
};

TEST_F(WithSoundDevice, FilePlaysToItsEndWherePositionEqualsLengthAndAgainFromTheStart) {
  Player.Open(Tone(300));
  EXPECT_EQ(Player.Length(), 300);
  EXPECT_EQ(Player.Position(), 0);

  Player.Play();
  EXPECT_LT(Player.Position(), Player.Length());
  PlayThrough(Player);
  QThread::msleep(50);
  EXPECT_EQ(Player.Position(), Player.Length()) << "it stays at its end";

  Player.Stop();  // a finished file stays at its end
  EXPECT_EQ(Player.Position(), Player.Length());
  Player.Play();  // and plays from its start again
  PlayThrough(Player);

  Player.Rewind();
  EXPECT_EQ(Player.Position(), 0);
  QThread::msleep(50);
  EXPECT_EQ(Player.Position(), 0) << "rewound, it waits to be played";
}

TEST_F(WithSoundDevice, StopKeepsThePositionPlayGoesOnAndCloseEndsTheFile) {
  Player.Open(Tone(2000));
  Player.Play();
  ASSERT_TRUE(PollUntil([&] { return Player.Position() > 0; }));
  Player.Stop();
  const int64_t Stopped = Player.Position();
  QThread::msleep(200);
  EXPECT_EQ(Player.Position(), Stopped);
  EXPECT_LT(Stopped, Player.Length());
  Player.Play();
  // The mixer reports its position in steps of its buffer; it moves on from where it stood.
  EXPECT_TRUE(PollUntil([&] { return Player.Position() > Stopped; }));

  Player.Close();
  EXPECT_EQ(Player.Position(), 0);
  EXPECT_EQ(Player.Length(), 0);
}

// A file shorter than the mixer's buffer still ends only once it has played.
TEST_F(WithSoundDevice, PositionStaysBelowTheLengthUntilTheFileHasPlayed) {
  Player.Open(File("short.wav", WaveBytes({}, SampleBytes(std::vector<int16_t>(446, 1000)))));
  EXPECT_EQ(Player.Length(), 20);
  Player.Play();
  EXPECT_LT(Player.Position(), 20);
  EXPECT_TRUE(PollUntil([&] { return Player.Position() == 20; }));
}

// What the game shows its box for: a file that is missing or that the library cannot decode.
TEST_F(WithSoundDevice, UndecodableOrMissingFileFailsToOpen) {
  for (const std::string& Bad : {Garbage(), File("noise.mp3", "neither a wave nor an mp3"), Missing()}) {
    EXPECT_THROW(Player.Open(Bad), EMediaError) << Bad;
    EXPECT_NO_THROW(Player.Play()) << "nothing open: nothing happens";
    EXPECT_EQ(Player.Position(), 0);
    EXPECT_EQ(Player.Length(), 0);
  }
}

// MIDI needs instruments the machine may lack: either it plays, or the game is told it cannot.
TEST_F(WithSoundDevice, MidiPlaysToItsEndOrFailsToOpen) {
  try {
    Player.Open(Midi());
  } catch (const EMediaError& Refused) {
    EXPECT_EQ(Player.Position(), 0);
    EXPECT_NO_THROW(Player.Play()) << "nothing open: nothing happens";
    GTEST_SKIP() << "the library cannot play MIDI here: " << Refused.what();
  }
  EXPECT_GE(Player.Length(), 1);
  EXPECT_NO_THROW(Player.Play());
  EXPECT_TRUE(PollUntil([&] { return Player.Position() == Player.Length(); }));
}

TEST_F(SdlMediaBackendTest, WithoutDeviceAnExistingFileOpensButNeverReachesItsEnd) {
  const TSoundDriver Driver = TSoundDriver::None();
  TSdlAudio Audio;
  TSdlMediaBackend Player(Audio);
  for (const std::string& Music : {Tone(50), Midi(), Garbage()}) {
    EXPECT_NO_THROW(Player.Open(Music)) << Music;
    EXPECT_NO_THROW(Player.Play());
    EXPECT_EQ(Player.Position(), 0);
    EXPECT_LT(Player.Position(), Player.Length());
    EXPECT_NO_THROW(Player.Stop());
    EXPECT_NO_THROW(Player.Rewind());
  }
  EXPECT_FALSE(Audio.Ready());
  EXPECT_THROW(Player.Open(Missing()), EMediaError);
}

}  // namespace
