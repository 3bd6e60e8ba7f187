/*
 * Builds RIFF wave files in memory and writes them to disk as test input. Samples become
 * little-endian bytes, WaveBytes puts a header in front of them and WriteBytes stores the result;
 * WriteTone runs this whole chain for a sine tone. Header values are taken from the layout
 * unchecked, so a caller can ask for a header that contradicts itself.
 */
#include "sound/test_waves.h"

#include <cmath>
#include <fstream>

// Lowest byte first: 0x0102 with Count 2 gives 02 01. Bytes of Value beyond Count are dropped.
void PutLittleEndian(std::string& Bytes, uint32_t Value, int Count) {
  for (int Index = 0; Index < Count; ++Index) Bytes.push_back(static_cast<char>((Value >> (8 * Index)) & 0xFF));
}

std::string WaveBytes(const TWaveLayout& Layout, const std::string& Data) {
  // A given BlockAlign wins even if it does not fit the format; left at 0, stereo 16-bit makes 2 *
  // 16 / 8 = 4.
  const uint32_t Align = Layout.BlockAlign ? Layout.BlockAlign : Layout.Channels * Layout.Bits / 8;
  std::string Bytes = "RIFF";
  // 36 is what stands between this field and the samples: 4 for "WAVE", 8 + 16 for the format
  // block, 8 for the data header.
  PutLittleEndian(Bytes, static_cast<uint32_t>(36 + Data.size()), 4);
  Bytes += "WAVEfmt ";
  PutLittleEndian(Bytes, 16, 4);
  PutLittleEndian(Bytes, Layout.FormatTag, 2);
  PutLittleEndian(Bytes, Layout.Channels, 2);
  PutLittleEndian(Bytes, Layout.Rate, 4);
  PutLittleEndian(Bytes, Layout.Rate * Align, 4);
  PutLittleEndian(Bytes, Align, 2);
  PutLittleEndian(Bytes, Layout.Bits, 2);
  Bytes += "data";
  PutLittleEndian(Bytes, static_cast<uint32_t>(Data.size()), 4);
  return Bytes + Data;
}

std::string SampleBytes(const std::vector<int16_t>& Samples) {
  std::string Bytes;
  for (const int16_t Sample : Samples) PutLittleEndian(Bytes, static_cast<uint16_t>(Sample), 2);
  return Bytes;
}

void WriteBytes(const std::filesystem::path& File, const std::string& Bytes) {
  std::ofstream(File, std::ios::binary).write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
}

std::vector<int16_t> ToneSamples(int Milliseconds) {
  constexpr int Rate = 22050;
  std::vector<int16_t> Samples(static_cast<size_t>(Rate * Milliseconds / 1000));
  for (size_t Index = 0; Index < Samples.size(); ++Index)
    Samples[Index] = static_cast<int16_t>(8000 * std::sin(static_cast<double>(Index) * 2 * M_PI * 440 / Rate));
  return Samples;
}

std::filesystem::path WriteTone(const std::filesystem::path& Folder, int Milliseconds) {
  const auto File = Folder / ("tone" + std::to_string(Milliseconds) + ".wav");
  WriteBytes(File, WaveBytes({}, SampleBytes(ToneSamples(Milliseconds))));
  return File;
}
