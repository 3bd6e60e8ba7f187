/*
 * Scales a mix to a chosen peak and writes it as a wave file. One pass finds the loudest value, a
 * second converts the frames to 16-bit samples behind a 44-byte header. Both read frames through
 * the same helper, so the peak is measured on what is really written, after any mixing down to
 * mono. The file is put together in memory and written in one go.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace brumo_sound {
namespace {

void PutLittleEndian(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

int16_t ToSample(double value) {
  return static_cast<int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0));
}

}  // namespace

bool WriteWave(const std::string& path, const StereoBuffer& mix, Channels channels, double peak) {
  const bool mono = channels == Channels::Mono;
  auto frameValue = [&](size_t i, bool rightSide) -> double {
    if (mono) return 0.5 * (static_cast<double>(mix.left[i]) + mix.right[i]);
    return rightSide ? mix.right[i] : mix.left[i];
  };
  double loudest = 0.0;
  for (size_t i = 0; i < mix.Frames(); ++i)
    loudest = std::max({loudest, std::abs(frameValue(i, false)), std::abs(frameValue(i, true))});
  // Guards the division below. Opposite left and right sides cancel out in mono, so such a mix
  // counts as silent there but not in stereo.
  if (loudest <= 0.0) return false;
  const double scale = peak / loudest;

  const uint32_t channelCount = mono ? 1 : 2;
  const uint32_t dataBytes = static_cast<uint32_t>(mix.Frames() * channelCount * 2);
  std::string bytes;
  bytes.reserve(44 + dataBytes);
  bytes += "RIFF";
  // The size of everything after this field: the 44 header bytes less the first 8, plus the
  // samples. One second of stereo at 44100 Hz has 176400 data bytes and gives 176436.
  PutLittleEndian(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  PutLittleEndian(bytes, 16, 4);  // size of the format block
  PutLittleEndian(bytes, 1, 2);   // PCM
  PutLittleEndian(bytes, channelCount, 2);
  PutLittleEndian(bytes, static_cast<uint32_t>(mix.rate), 4);
  PutLittleEndian(bytes, static_cast<uint32_t>(mix.rate) * channelCount * 2, 4);
  PutLittleEndian(bytes, channelCount * 2, 2);
  PutLittleEndian(bytes, 16, 2);
  bytes += "data";
  PutLittleEndian(bytes, dataBytes, 4);
  for (size_t i = 0; i < mix.Frames(); ++i) {
    PutLittleEndian(bytes, static_cast<uint16_t>(ToSample(frameValue(i, false) * scale)), 2);
    if (!mono) PutLittleEndian(bytes, static_cast<uint16_t>(ToSample(frameValue(i, true) * scale)), 2);
  }

  const std::filesystem::path target(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the last bytes, so a full disk may show only now; the state is tested
  // afterwards.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace brumo_sound
