#include "qt/sound/sdl_media_backend.h"

#include <QElapsedTimer>
#include <QThread>

#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "qt/sound/content_media_backend.h"
#include "qt/sound/sdl_audio.h"
#include "qt/sound/wave_media_backend.h"
#include "qt_test_app.h"
#include "sound/fake_sink.h"
#include "sound/test_music.h"
#include "sound/test_waves.h"

namespace {

// Whether Done holds within a generous time-out, looked at again every few milliseconds.
bool WaitUntil(const std::function<bool()>& Done) {
  QElapsedTimer Clock;
  Clock.start();
  while (!Done()) {
    if (Clock.elapsed() > 10000) return false;
    QThread::msleep(5);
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
  std::string Midi() { return File("song.mid", OneNoteMidiBytes()); }
  std::string Garbage() { return File("broken.mp3", "this is no music at all"); }
  TTempFolder Temp;
};

// A driver that plays to nowhere at the pace of a real device.
class WithSoundDevice : public SdlMediaBackendTest {
 protected:
  WithSoundDevice() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

// A machine without any sound device.
class WithoutSoundDevice : public SdlMediaBackendTest {
 protected:
  WithoutSoundDevice() { setenv("SDL_AUDIODRIVER", "no_such_driver", 1); }
};

// SDL2_mixer reads waves too, which shows its position and end without a decoder for anything else.
TEST_F(WithSoundDevice, FilePlaysToItsEndWherePositionEqualsLength) {
  TSdlAudio Audio;
  ASSERT_TRUE(Audio.Ready());
  TSdlMediaBackend Player(Audio);
  Player.Open(WriteTone(Temp.Path(), 300).string());
  EXPECT_NEAR(Player.Length(), 300, 5);
  EXPECT_EQ(Player.Position(), 0);

  Player.Play();
  EXPECT_LT(Player.Position(), Player.Length());
  // It really plays: the position passes through the file before it stands at the end.
  bool WentThrough = false;
  EXPECT_TRUE(WaitUntil([&] {
    const int64_t Now = Player.Position();
    WentThrough |= Now > 0 && Now < Player.Length();
    return Now == Player.Length();
  }));
  EXPECT_TRUE(WentThrough);

  Player.Stop();  // a finished file stays at its end
  EXPECT_EQ(Player.Position(), Player.Length());
  Player.Rewind();
  EXPECT_EQ(Player.Position(), 0);
}

TEST_F(WithSoundDevice, StopKeepsThePositionAndPlayGoesOn) {
  TSdlAudio Audio;
  TSdlMediaBackend Player(Audio);
  Player.Open(WriteTone(Temp.Path(), 2000).string());
  Player.Play();
  ASSERT_TRUE(WaitUntil([&] { return Player.Position() > 0; }));
  Player.Stop();
  const int64_t Stopped = Player.Position();
  QThread::msleep(50);
  EXPECT_EQ(Player.Position(), Stopped);
  EXPECT_LT(Stopped, Player.Length());
  Player.Play();
  // The mixer reports its position in steps of its buffer; it moves on from where it stood.
  EXPECT_TRUE(WaitUntil([&] { return Player.Position() > Stopped; }));
}

// What the game sees for music that is no wave: the box for a file the library cannot decode.
TEST_F(WithSoundDevice, MusicThatIsNoWaveOpensThroughTheLibraryOrFailsAsTheGameExpects) {
  TSdlAudio OtherAudio;
  TSdlMediaBackend Others(OtherAudio);
  TSoundOutput Audio(NoSoundDevice);
  TWaveMediaBackend Waves(Audio);
  TContentMediaBackend Media(Waves, Others);

  EXPECT_THROW(Media.Open(Garbage()), EMediaError);
  EXPECT_EQ(Media.Position(), 0);
  EXPECT_THROW(Media.Open((Temp.Path() / "missing.mp3").string()), EMediaError);
  EXPECT_FALSE(Audio.Ready()) << "no wave was opened, so our own device was never asked for";

  // MIDI needs instruments the machine may lack: either it plays, or the game is told it cannot.
  try {
    Media.Open(Midi());
  } catch (const EMediaError& Refused) {
    EXPECT_EQ(Media.Position(), 0);
    EXPECT_NO_THROW(Media.Play()) << "nothing open: nothing happens";
    GTEST_SKIP() << "the library cannot play MIDI here: " << Refused.what();
  }
  EXPECT_GE(Media.Length(), 1);
  EXPECT_NO_THROW(Media.Play());
  EXPECT_TRUE(WaitUntil([&] { return Media.Position() == Media.Length(); }));
  EXPECT_FALSE(Audio.Ready());
}

TEST_F(WithSoundDevice, UndecodableOrMissingFileFailsToOpen) {
  TSdlAudio Audio;
  TSdlMediaBackend Player(Audio);
  EXPECT_THROW(Player.Open(Garbage()), EMediaError);
  EXPECT_THROW(Player.Open((Temp.Path() / "missing.mp3").string()), EMediaError);
  EXPECT_NO_THROW(Player.Play());  // nothing open: nothing happens
  EXPECT_EQ(Player.Position(), 0);
}

TEST_F(WithoutSoundDevice, ExistingFileOpensButNeverReachesItsEnd) {
  TSdlAudio Audio;
  EXPECT_FALSE(Audio.Ready());
  TSdlMediaBackend Player(Audio);
  for (const std::string& Music : {Midi(), Garbage()}) {
    EXPECT_NO_THROW(Player.Open(Music)) << Music;
    EXPECT_NO_THROW(Player.Play());
    EXPECT_EQ(Player.Position(), 0);
    EXPECT_LT(Player.Position(), Player.Length());
    EXPECT_NO_THROW(Player.Stop());
    EXPECT_NO_THROW(Player.Rewind());
  }
  EXPECT_THROW(Player.Open((Temp.Path() / "missing.mp3").string()), EMediaError);
}

}  // namespace
