#pragma once
// RIFF wave files of plain PCM: 8 or 16 bits, mono or stereo, any rate, read as 16-bit samples.
// Every size a file gives is held against the file itself: a damaged file is refused or cut
// short, never read past.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "qt/sound/frame_source.h"

// A file that is missing or no wave the player can read; the text says why.
class EWaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A wave file read a piece at a time, for music far too long to be kept decoded.
class TWaveReader : public TFrameSource {
 public:
  explicit TWaveReader(const std::filesystem::path& File);  // throws EWaveError

  int Channels() const override { return Channels_; }
  int Rate() const override { return Rate_; }
  size_t Read(int16_t* Out, size_t Frames) override;
  void Rewind() override;
  uint64_t FrameCount() const { return FrameCount_; }

 private:
  std::ifstream In_;
  int Channels_ = 0;
  int Rate_ = 0;
  int SampleBytes_ = 0;
  uint64_t DataOffset_ = 0;
  uint64_t FrameCount_ = 0;
  uint64_t FramesRead_ = 0;
  std::vector<unsigned char> Raw_;
};

// Whether the file is a wave TWaveReader takes, told by its content whatever its name.
bool IsReadableWave(const std::filesystem::path& File);

// A short wave kept decoded, shared by every copy of it that plays.
struct TDecodedWave {
  int Channels = 0;
  int Rate = 0;
  std::vector<int16_t> Samples;  // interleaved
  size_t Frames() const { return Samples.size() / static_cast<size_t>(Channels); }
};

TDecodedWave DecodeWave(const std::filesystem::path& File);  // throws EWaveError

// One playing copy of a decoded wave.
class TWaveCursor : public TFrameSource {
 public:
  explicit TWaveCursor(std::shared_ptr<const TDecodedWave> Wave) : Wave_(std::move(Wave)) {}
  int Channels() const override { return Wave_->Channels; }
  int Rate() const override { return Wave_->Rate; }
  size_t Read(int16_t* Out, size_t Frames) override;
  void Rewind() override { NextFrame_ = 0; }

 private:
  std::shared_ptr<const TDecodedWave> Wave_;
  size_t NextFrame_ = 0;
};
