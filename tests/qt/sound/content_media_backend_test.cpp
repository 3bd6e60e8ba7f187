/*
 * Checks that a media backend chooses between two players by what a file contains and sends later
 * calls to the one that opened it. Scripted backends record their calls as strings, so most checks
 * compare call lists; the last test instead puts the real wave player on a fake device and looks
 * at the samples it writes.
 */
#include "qt/sound/content_media_backend.h"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/media/scripted_media_backend.h"
#include "qt/sound/wave_media_backend.h"
#include "qt_test_app.h"
#include "sound/fake_sink.h"
#include "sound/test_music.h"
#include "sound/test_waves.h"

namespace {

struct TContentCase {
  const char* Name;
  std::string Bytes;
  bool Wave;  // goes to our own player
};

// GoogleTest finds this overload through the parameter's namespace and prints the file name for a
// failed case instead of the struct's raw bytes.
void PrintTo(const TContentCase& Case, std::ostream* Out) { *Out << Case.Name; }

// Opening a file also closes the other backend, so its list holds a "close" even when it was
// passed over. Keeping just the "open" calls lets the test ask for an empty list there.
std::vector<std::string> Opens(const std::vector<std::string>& Calls) {
  std::vector<std::string> Found;
  std::copy_if(Calls.begin(), Calls.end(), std::back_inserter(Found), [](const std::string& Call) { return Call.starts_with("open"); });
  return Found;
}

class ContentMediaBackendTest : public testing::TestWithParam<TContentCase> {
 protected:
  TTempFolder Temp;
  TScriptedMediaBackend Waves, Others;
  // Declared after the two backends it is built from, and so destroyed before them.
  TContentMediaBackend Media{Waves, Others};
};

TEST_P(ContentMediaBackendTest, FileGoesToTheBackendItsContentSaysWhateverItsName) {
  const auto File = (Temp.Path() / GetParam().Name).string();
  WriteBytes(File, GetParam().Bytes);
  Media.Open(File);
  const std::vector<std::string> Opened{"open " + File};
  EXPECT_EQ(Opens(GetParam().Wave ? Waves.Calls : Others.Calls), Opened);
  EXPECT_TRUE(Opens(GetParam().Wave ? Others.Calls : Waves.Calls).empty());
}

const std::string Pcm = SampleBytes({0, 1000, -1000, 0});

// Names and contents disagree in several cases: "wave.mp3" holds a wave and goes to Waves,
// "song.wav" holds MIDI and goes to Others. A wave header alone does not decide it either, as
// "adpcm.wav" with format tag 2 goes to Others, and so does an empty file.
INSTANTIATE_TEST_SUITE_P(
    Files, ContentMediaBackendTest,
    testing::Values(TContentCase{"wave.mp3", WaveBytes({}, Pcm), true},
                    TContentCase{"stereo8.rmi", WaveBytes({.Channels = 2, .Bits = 8}, Pcm), true},
                    TContentCase{"song.mid", OneNoteMidiBytes(), false},
                    TContentCase{"song.wav", OneNoteMidiBytes(), false},
                    TContentCase{"adpcm.wav", WaveBytes({.Bits = 4, .FormatTag = 2, .BlockAlign = 256}, Pcm), false},
                    TContentCase{"empty.wav", "", false}),
    [](const testing::TestParamInfo<TContentCase>& Info) {
      // Test names may hold only letters, digits and underscores, so "song.mid" becomes
      // "song_mid". The extension stays in, which keeps it apart from "song_wav".
      std::string Name = Info.param.Name;
      std::replace(Name.begin(), Name.end(), '.', '_');
      return Name;
    });

TEST(ContentMediaBackend, NextFileClosesTheOtherBackendsAndCallsGoToTheOneThatOpened) {
  TTempFolder Temp;
  const auto Midi = (Temp.Path() / "a.mid").string(), Wave = (Temp.Path() / "b.wav").string();
  WriteBytes(Midi, OneNoteMidiBytes());
  WriteBytes(Wave, WaveBytes({}, SampleBytes({1, 2})));
  TScriptedMediaBackend Waves, Others;
  Others.LengthMs = 5000;
  Others.PositionMs = 1200;
  TContentMediaBackend Media(Waves, Others);

  Media.Open(Midi);
  Media.Play();
  EXPECT_EQ(Media.Length(), 5000);
  EXPECT_EQ(Media.Position(), 1200);
  Media.Open(Wave);  // the MIDI file must not go on sounding under the wave
  Media.Play();
  EXPECT_EQ(Others.Calls, (std::vector<std::string>{"open " + Midi, "play", "close"}));
  // Now answered by Waves, whose length this test leaves unset, and no longer by Others with its
  // 5000.
  EXPECT_EQ(Media.Length(), 0);
  Media.Stop();
  Media.Rewind();
  Media.Close();
  // The first "close" comes from opening the MIDI file, before Waves had opened anything; the last
  // comes from Media.Close().
  EXPECT_EQ(Waves.Calls, (std::vector<std::string>{"close", "open " + Wave, "play", "stop", "rewind", "close"}));

  Others.FailOpen = true;  // what the game shows its box for
  EXPECT_THROW(Media.Open(Midi), EMediaError);
}

// The shipped game's music: a wave, whatever its name, is heard through our own player.
TEST(ContentMediaBackend, WaveNamedAsMp3PlaysThroughOurOwnPlayer) {
  TTempFolder Temp;
  const auto File = Temp.Path() / "Rano.mp3";
  WriteBytes(File, WaveBytes({}, SampleBytes(ToneSamples(300))));
  TFakeSoundDevice Device;
  TWaveMediaBackend Waves(Device.Output);
  TScriptedMediaBackend Others;
  TContentMediaBackend Media(Waves, Others);
  Media.Open(File.string());
  EXPECT_EQ(Media.Length(), 300);
  Media.Play();
  // 44100 / 10 = 4410 frames, which is ten whole periods of 441 as Pass() requires, and 100 ms of
  // sound, the position expected below.
  const std::vector<int16_t> Heard = Device.Sink->Pass(TFakeSink::DeviceRate / 10);
  EXPECT_TRUE(std::any_of(Heard.begin(), Heard.end(), [](int16_t Sample) { return Sample != 0; }));
  EXPECT_EQ(Media.Position(), 100);
  EXPECT_TRUE(Others.Calls.empty());
}

}  // namespace
