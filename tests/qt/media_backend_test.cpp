#include <QElapsedTimer>
#include <QThread>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include "qt/sound/sdl_audio.h"
#include "qt/sound/sdl_media_backend.h"
#include "qt_test_app.h"

namespace {

void PutLittleEndian(std::ofstream& Out, uint32_t Value, int Bytes) {
  for (int Index = 0; Index < Bytes; ++Index) Out.put(static_cast<char>((Value >> (8 * Index)) & 0xFF));
}

// A mono 16-bit wave of a 440 Hz tone.
void WriteTone(const std::filesystem::path& File, int Milliseconds) {
  constexpr uint32_t Rate = 22050;
  const uint32_t Samples = Rate * Milliseconds / 1000;
  std::ofstream Out(File, std::ios::binary);
  Out << "RIFF";
  PutLittleEndian(Out, 36 + Samples * 2, 4);
  Out << "WAVEfmt ";
  PutLittleEndian(Out, 16, 4);
  PutLittleEndian(Out, 1, 2);  // PCM
  PutLittleEndian(Out, 1, 2);  // mono
  PutLittleEndian(Out, Rate, 4);
  PutLittleEndian(Out, Rate * 2, 4);
  PutLittleEndian(Out, 2, 2);
  PutLittleEndian(Out, 16, 2);
  Out << "data";
  PutLittleEndian(Out, Samples * 2, 4);
  for (uint32_t Index = 0; Index < Samples; ++Index)
    PutLittleEndian(Out, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(Index * 2 * M_PI * 440 / Rate))), 2);
}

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

class MediaBackendTest : public testing::Test {
 protected:
  std::string Tone(int Milliseconds) {
    const auto File = Temp.Path() / ("tone" + std::to_string(Milliseconds) + ".wav");
    WriteTone(File, Milliseconds);
    return File.string();
  }
  std::string Garbage() {
    const auto File = Temp.Path() / "broken.mp3";
    std::ofstream(File) << "this is no music at all";
    return File.string();
  }
  TTempFolder Temp;
};

// A driver that plays to nowhere at the pace of a real device.
class WithSoundDevice : public MediaBackendTest {
 protected:
  WithSoundDevice() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

// A machine without any sound device.
class WithoutSoundDevice : public MediaBackendTest {
 protected:
  WithoutSoundDevice() { setenv("SDL_AUDIODRIVER", "no_such_driver", 1); }
};

TEST_F(WithSoundDevice, FilePlaysToItsEndWherePositionEqualsLength) {
  TSdlAudio Audio;
  ASSERT_TRUE(Audio.Ready());
  TSdlMediaBackend Player(Audio);
  Player.Open(Tone(300));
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
  Player.Open(Tone(2000));
  Player.Play();
  ASSERT_TRUE(WaitUntil([&] { return Player.Position() > 0; }));
  Player.Stop();
  const int64_t Stopped = Player.Position();
  EXPECT_EQ(Mix_PausedMusic(), 1) << "the mixer holds the music where it is";
  EXPECT_EQ(Player.Position(), Stopped);
  EXPECT_LT(Stopped, Player.Length());
  Player.Play();
  // The mixer reports its position in steps of its buffer; it moves on from where it stood.
  EXPECT_EQ(Mix_PausedMusic(), 0);
  EXPECT_TRUE(WaitUntil([&] { return Player.Position() > Stopped; }));
}

TEST_F(WithSoundDevice, UndecodableOrMissingFileFailsToOpen) {
  TSdlAudio Audio;
  TSdlMediaBackend Player(Audio);
  EXPECT_THROW(Player.Open(Garbage()), EMediaError);
  EXPECT_THROW(Player.Open((Temp.Path() / "missing.mp3").string()), EMediaError);
  EXPECT_NO_THROW(Player.Play());  // nothing open: nothing happens
  EXPECT_EQ(Player.Position(), 0);
}

TEST_F(WithSoundDevice, WavesPlayOnFreeChannelsWithoutWaiting) {
  TSdlAudio Audio;
  // Both long waves still sound when the second call returns: neither call waited for its end.
  const std::string Wave = Tone(20000);
  Audio.PlayWave(Wave);
  Audio.PlayWave(Wave);
  EXPECT_EQ(Mix_Playing(-1), 2);
  EXPECT_NO_THROW(Audio.PlayWave((Temp.Path() / "missing.wav").string()));
  EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(WithoutSoundDevice, ExistingFileOpensButNeverReachesItsEnd) {
  TSdlAudio Audio;
  EXPECT_FALSE(Audio.Ready());
  TSdlMediaBackend Player(Audio);
  Player.Open(Tone(50));
  EXPECT_NO_THROW(Player.Play());
  // No music was loaded, so nothing plays that could end.
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_EQ(Player.Position(), 0);
  EXPECT_LT(Player.Position(), Player.Length());
  EXPECT_NO_THROW(Player.Stop());
  EXPECT_NO_THROW(Player.Rewind());
  EXPECT_NO_THROW(Audio.PlayWave(Tone(50)));
  EXPECT_THROW(Player.Open((Temp.Path() / "missing.mp3").string()), EMediaError);
}

}  // namespace
