/*
 * Builds small wave files from bytes and checks both ways of reading them, TWaveReader in pieces
 * and DecodeWave in one call. Damaged files must raise EWaveError from both, and readable ones
 * must give the same samples through both. Most cases are patched or cut from Good by byte offset,
 * so they depend on its canonical layout: the format chunk at 12, the data chunk at 36, its length
 * at 40 and the samples at 44.
 */
#include "qt/sound/wave_file.h"

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <ostream>

#include "qt_test_app.h"
#include "sound/test_waves.h"
#include "support/printed_name.h"

namespace {

// Three frames, 12 bytes, with both 16-bit extremes among them.
const std::vector<int16_t> Stereo = {100, -100, 32767, -32768, 7, 9};

// Puts a chunk of its own between "WAVE" and the format block.
std::string WithChunkFirst(const std::string& Wave, const std::string& Id, const std::string& Body) {
  std::string Chunk = Id;
  PutLittleEndian(Chunk, static_cast<uint32_t>(Body.size()), 4);
  Chunk += Body;
  // RIFF chunks start at even offsets, and the padding is not counted in the length: "abc" has
  // length 3 but takes 4 bytes.
  if (Body.size() % 2) Chunk.push_back('\0');
  return Wave.substr(0, 12) + Chunk + Wave.substr(12);
}

struct TDamage {
  const char* What;
  // A function, so the bytes are made when the test runs and not when the cases are registered.
  std::function<std::string()> Bytes;
};

void PrintTo(const TDamage& Case, std::ostream* Out) { *Out << Case.What; }

class WaveFileTest : public testing::TestWithParam<TDamage> {
 protected:
  std::filesystem::path Write(const std::string& Bytes) {
    const auto File = Temp.Path() / "sound.wav";
    WriteBytes(File, Bytes);
    return File;
  }
  TTempFolder Temp;
};

TEST_P(WaveFileTest, DamagedOrUnknownFileIsRefused) {
  EXPECT_THROW(TWaveReader{Write(GetParam().Bytes())}, EWaveError) << GetParam().What;
  EXPECT_THROW(DecodeWave(Write(GetParam().Bytes())), EWaveError) << GetParam().What;
}

// Needs Stereo to be initialised already, which holds because it is defined earlier in the same
// file.
const std::string Good = WaveBytes({2, 22050, 16}, SampleBytes(Stereo));

// Byte 16 is the low byte of the format block's length, so 14 makes it shorter than the 16 bytes
// PCM needs. The cut at 30 falls inside that block, which spans 20 to 35. The last case claims 2
// bytes a frame where two 16-bit channels make 4.
INSTANTIATE_TEST_SUITE_P(
    Files, WaveFileTest,
    testing::Values(
        TDamage{"empty", [] { return std::string(); }},
        TDamage{"no RIFF", [] { return "RIFX" + Good.substr(4); }},
        TDamage{"no WAVE", [] { return Good.substr(0, 8) + "AVI " + Good.substr(12); }},
        TDamage{"cut in the format block", [] { return Good.substr(0, 30); }},
        TDamage{"format block too short", [] { std::string B = Good; B[16] = 14; return B; }},
        TDamage{"no data chunk", [] { return Good.substr(0, 36); }},
        TDamage{"no format block", [] { return Good.substr(0, 12) + Good.substr(36); }},
        TDamage{"floating point", [] { return WaveBytes({2, 22050, 32, 3}, SampleBytes(Stereo)); }},
        TDamage{"24 bits", [] { return WaveBytes({2, 22050, 24}, SampleBytes(Stereo)); }},
        TDamage{"no channel", [] { return WaveBytes({0, 22050, 16, 1, 2}, SampleBytes(Stereo)); }},
        TDamage{"three channels", [] { return WaveBytes({3, 22050, 16}, SampleBytes(Stereo)); }},
        TDamage{"rate 0", [] { return WaveBytes({2, 0, 16}, SampleBytes(Stereo)); }},
        TDamage{"frame length not of the format", [] { return WaveBytes({2, 22050, 16, 1, 2}, SampleBytes(Stereo)); }}),
    [](const auto& Info) {
      std::string Name = Info.param.What;
      // Test names may hold only letters, digits and underscores, so "no RIFF" becomes "no_RIFF".
      // The cast matters because isalnum is undefined for negative values.
      for (char& C : Name)
        if (!std::isalnum(static_cast<unsigned char>(C))) C = '_';
      return Name;
    });

struct TReadable {
  const char* What;
  std::function<std::string()> Bytes;
  int Channels, Rate;
  std::vector<int16_t> Samples;
};

void PrintTo(const TReadable& Case, std::ostream* Out) { *Out << Case.What; }

class ReadableWaveTest : public testing::TestWithParam<TReadable> {
 protected:
  TTempFolder Temp;
};

TEST_P(ReadableWaveTest, GivesTheSamplesTheFileHolds) {
  const TReadable& Case = GetParam();
  const auto File = Temp.Path() / "sound.wav";
  WriteBytes(File, Case.Bytes());

  const TDecodedWave Wave = DecodeWave(File);
  EXPECT_EQ(Wave.Channels, Case.Channels);
  EXPECT_EQ(Wave.Rate, Case.Rate);
  EXPECT_EQ(Wave.Samples, Case.Samples);

  // Read in pieces that do not divide the file, twice over the rewind: the same samples.
  TWaveReader Reader(File);
  // In the case cut short this is 4 / 2 = 2 frames, so the count has to follow the data present
  // and not the length in the header.
  EXPECT_EQ(Reader.FrameCount(), Case.Samples.size() / static_cast<size_t>(Case.Channels));
  for (int Round = 0; Round < 2; ++Round) {
    std::vector<int16_t> Read;
    // Room for 2 frames of up to 2 channels. Three stereo frames arrive as 2, then 1, then 0,
    // which ends the loop.
    int16_t Piece[4];
    while (const size_t Frames = Reader.Read(Piece, 2)) Read.insert(Read.end(), Piece, Piece + Frames * Case.Channels);
    EXPECT_EQ(Read, Case.Samples) << "round " << Round;
    Reader.Rewind();
  }
}

// An 8-bit sample becomes (byte - 128) * 256, so 0xff gives 127 * 256 = 32512. That string needs
// its explicit length 4, as it starts with a zero byte. In the last case the header claims 100
// bytes but 10 remain: two whole frames and half of a third, which is dropped.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadableWaveTest,
    testing::Values(
        TReadable{"stereo 16 bits", [] { return Good; }, 2, 22050, Stereo},
        TReadable{"mono 8 bits, unsigned about 128", [] { return WaveBytes({1, 11025, 8}, std::string("\x00\x80\xff\x7f", 4)); },
                  1, 11025, {-32768, 0, 32512, -256}},
        TReadable{"a chunk of odd length before the format", [] { return WithChunkFirst(Good, "LIST", "abc"); }, 2, 22050, Stereo},
        TReadable{"data before the format",
                  [] { return Good.substr(0, 12) + Good.substr(36) + Good.substr(12, 24); }, 2, 22050, Stereo},
        TReadable{"data longer than the file: what is there, whole frames only",
                  [] { std::string B = Good; B[40] = 100; return B.substr(0, B.size() - 2); }, 2, 22050,
                  {100, -100, 32767, -32768}}),
    TPrintedName());

// A file that cannot be opened raises the same exception type as a damaged one, so callers need to
// catch only one.
TEST(WaveFile, MissingFileIsRefused) {
  TTempFolder Temp;
  EXPECT_THROW(DecodeWave(Temp.Path() / "missing.wav"), EWaveError);
}

}  // namespace
