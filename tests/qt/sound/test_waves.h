#pragma once
// Wave files made by the sound tests: the bytes of a canonical file, to be damaged at will.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct TWaveLayout {
  int Channels = 1;
  int Rate = 22050;
  int Bits = 16;
  int FormatTag = 1;   // PCM
  int BlockAlign = 0;  // 0: what the channels and bits make
};

// RIFF, a 16-byte format block and the data chunk holding Data as it is.
std::string WaveBytes(const TWaveLayout& Layout, const std::string& Data);
// 16-bit samples as little-endian bytes.
std::string SampleBytes(const std::vector<int16_t>& Samples);
void PutLittleEndian(std::string& Bytes, uint32_t Value, int Count);
void WriteBytes(const std::filesystem::path& File, const std::string& Bytes);

// A 440 Hz tone of the given length, mono 16-bit at 22050 Hz, as samples and as a file.
std::vector<int16_t> ToneSamples(int Milliseconds);
std::filesystem::path WriteTone(const std::filesystem::path& Folder, int Milliseconds);
