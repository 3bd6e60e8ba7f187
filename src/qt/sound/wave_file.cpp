/*
 * Reads uncompressed PCM waves, mono or stereo, of 8 or 16 bits, and gives out 16-bit samples. The
 * TWaveReader constructor walks the RIFF chunks, checks the format and leaves the stream at the
 * first sample; Read goes on from there and Rewind returns to it. DecodeWave takes a whole file
 * into memory through the same reader, and TWaveCursor hands out such a decoded wave from a
 * position of its own.
 */
#include "qt/sound/wave_file.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr uint16_t PcmFormat = 1;
constexpr uint32_t HighestRate = 384000;
constexpr size_t FormatBytes = 16;

// Put together byte by byte, so the host's byte order does not matter: 0x44 0xAC gives 0xAC44,
// which is 44100.
uint16_t Little16(const unsigned char* At) { return static_cast<uint16_t>(At[0] | At[1] << 8); }
uint32_t Little32(const unsigned char* At) { return Little16(At) | static_cast<uint32_t>(Little16(At + 2)) << 16; }

bool ReadAt(std::ifstream& In, uint64_t Offset, unsigned char* Out, size_t Bytes) {
  In.seekg(static_cast<std::streamoff>(Offset));
  In.read(reinterpret_cast<char*>(Out), static_cast<std::streamsize>(Bytes));
  return static_cast<size_t>(In.gcount()) == Bytes;
}

struct TFormat {
  uint16_t Tag = 0, Channels = 0, BlockAlign = 0, Bits = 0;
  uint32_t Rate = 0;
};

TFormat ParseFormat(const unsigned char* Block) {
  // The values follow the order of TFormat's fields, not of the file: the rate lies at offset 4
  // but comes last.
  return {Little16(Block), Little16(Block + 2), Little16(Block + 12), Little16(Block + 14), Little32(Block + 4)};
}

void CheckFormat(const TFormat& Format) {
  if (Format.Tag != PcmFormat) throw EWaveError("není to nekomprimovaný zvuk PCM");
  if (Format.Channels < 1 || Format.Channels > 2) throw EWaveError("nepodporovaný počet kanálů");
  if (Format.Bits != 8 && Format.Bits != 16) throw EWaveError("nepodporovaná šířka vzorku");
  if (Format.Rate < 1 || Format.Rate > HighestRate) throw EWaveError("nepodporovaná vzorkovací frekvence");
  // Stereo at 16 bits must have 2 * 16 / 8 = 4 bytes a frame. Read works out the frame size from
  // channels and sample width, and the constructor divides by BlockAlign, so the two must agree
  // and not be zero.
  if (Format.BlockAlign != Format.Channels * Format.Bits / 8) throw EWaveError("chybná délka snímku");
}

}  // namespace

TWaveReader::TWaveReader(const std::filesystem::path& File) : In_(File, std::ios::binary) {
  if (!In_) throw EWaveError("soubor nelze otevřít");
  In_.seekg(0, std::ios::end);
  const auto End = In_.tellg();
  if (End < 0) throw EWaveError("soubor nelze číst");
  const uint64_t FileSize = static_cast<uint64_t>(End);

  std::array<unsigned char, 12> Head{};
  if (!ReadAt(In_, 0, Head.data(), Head.size()) || std::memcmp(Head.data(), "RIFF", 4) != 0 ||
      std::memcmp(Head.data() + 8, "WAVE", 4) != 0)
    throw EWaveError("není to soubor RIFF WAVE");

  bool HasFormat = false, HasData = false;
  TFormat Format;
  uint64_t DataBytes = 0;
  std::array<unsigned char, 8> ChunkHead{};
  // Offsets have 64 bits, so adding a 32-bit chunk size does not wrap. The format and the data may
  // come in either order, and other chunks are stepped over.
  for (uint64_t Offset = Head.size(); Offset + ChunkHead.size() <= FileSize && !(HasFormat && HasData);) {
    if (!ReadAt(In_, Offset, ChunkHead.data(), ChunkHead.size())) break;
    const uint32_t Size = Little32(ChunkHead.data() + 4);
    const uint64_t Body = Offset + ChunkHead.size();
    const uint64_t Present = std::min<uint64_t>(Size, FileSize - Body);  // a cut file keeps what it has
    if (!HasFormat && std::memcmp(ChunkHead.data(), "fmt ", 4) == 0) {
      std::array<unsigned char, FormatBytes> Block{};
      if (Present < Block.size() || !ReadAt(In_, Body, Block.data(), Block.size()))
        throw EWaveError("neúplný popis formátu");
      Format = ParseFormat(Block.data());
      HasFormat = true;
    } else if (!HasData && std::memcmp(ChunkHead.data(), "data", 4) == 0) {
      DataOffset_ = Body;
      DataBytes = Present;
      HasData = true;
    }
    // A 5-byte chunk at offset 12 has its body at 20 and the next header at 20 + 5 + 1 = 26.
    Offset = Body + Size + (Size & 1);  // chunks of odd size are padded to an even one
  }
  if (!HasFormat) throw EWaveError("chybí popis formátu");
  if (!HasData) throw EWaveError("chybí zvuková data");
  CheckFormat(Format);

  Channels_ = Format.Channels;
  Rate_ = static_cast<int>(Format.Rate);
  SampleBytes_ = Format.Bits / 8;
  // The division drops an incomplete last frame: 10 bytes of 4-byte frames count as 2.
  FrameCount_ = DataBytes / Format.BlockAlign;
  Rewind();
}

void TWaveReader::Rewind() {
  // Cleared first, because a read that ran short leaves the stream failed and seekg would then not
  // move it.
  In_.clear();
  In_.seekg(static_cast<std::streamoff>(DataOffset_));
  FramesRead_ = 0;
}

size_t TWaveReader::Read(int16_t* Out, size_t Frames) {
  const size_t Wanted = static_cast<size_t>(std::min<uint64_t>(Frames, FrameCount_ - FramesRead_));
  const size_t FrameBytes = static_cast<size_t>(Channels_ * SampleBytes_);
  Raw_.resize(Wanted * FrameBytes);
  In_.read(reinterpret_cast<char*>(Raw_.data()), static_cast<std::streamsize>(Raw_.size()));
  const size_t Got = static_cast<size_t>(In_.gcount()) / FrameBytes;
  // A file that shrank while it played ends where it now ends.
  if (Got < Wanted) FrameCount_ = FramesRead_ + Got;
  const size_t Samples = Got * static_cast<size_t>(Channels_);
  const unsigned char* At = Raw_.data();
  if (SampleBytes_ == 1) {
    // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and 255
    // becomes 32512.
    for (size_t Index = 0; Index < Samples; ++Index) Out[Index] = static_cast<int16_t>((At[Index] - 128) * 256);
  } else {
    for (size_t Index = 0; Index < Samples; ++Index) Out[Index] = static_cast<int16_t>(Little16(At + 2 * Index));
  }
  FramesRead_ += Got;
  return Got;
}

bool IsReadableWave(const std::filesystem::path& File) {
  try {
    // The constructor does all the header checks, so building a reader is the whole test; no
    // samples are read.
    TWaveReader Reader(File);
    return true;
  } catch (const EWaveError&) {
    return false;
  }
}

TDecodedWave DecodeWave(const std::filesystem::path& File) {
  TWaveReader Reader(File);
  TDecodedWave Wave{Reader.Channels(), Reader.Rate(), {}};
  // The count is bounded by the file's own size, whatever its header claims.
  Wave.Samples.resize(static_cast<size_t>(Reader.FrameCount()) * static_cast<size_t>(Wave.Channels));
  const size_t Got = Reader.Read(Wave.Samples.data(), static_cast<size_t>(Reader.FrameCount()));
  // Cuts off the zeros left over when fewer frames could be read than were counted.
  Wave.Samples.resize(Got * static_cast<size_t>(Wave.Channels));
  return Wave;
}

size_t TWaveCursor::Read(int16_t* Out, size_t Frames) {
  // At the end of the wave Count is 0, which the resampler takes as the end of the sound.
  const size_t Count = std::min(Frames, Wave_->Frames() - NextFrame_);
  const size_t Channels = static_cast<size_t>(Wave_->Channels);
  std::copy_n(Wave_->Samples.begin() + static_cast<std::ptrdiff_t>(NextFrame_ * Channels), Count * Channels, Out);
  NextFrame_ += Count;
  return Count;
}
