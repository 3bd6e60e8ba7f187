/*
 * Points SDL at a chosen audio driver through environment variables, and measures the raw samples
 * a recording left behind. The variables belong to the whole process, so a driver object has to
 * exist before SDL opens its audio. Set saves each old value before overwriting it, and the
 * destructor puts the saved values back. TRecording loads its file once, and its measurements work
 * on that copy.
 */
#include "sound/sound_driver.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

TSoundDriver::~TSoundDriver() {
  // A moved-from driver has an empty list, so only the last owner restores anything.
  for (const auto& [Name, Value] : Saved_) {
    if (Value) setenv(Name.c_str(), Value->c_str(), 1);
    else unsetenv(Name.c_str());
  }
}

void TSoundDriver::Set(const char* Name, const std::string& Value) {
  // Copied before setenv, which may invalidate the pointer; nullopt keeps an unset variable apart
  // from an empty one.
  const char* Old = std::getenv(Name);
  Saved_.emplace_back(Name, Old ? std::optional<std::string>(Old) : std::nullopt);
  setenv(Name, Value.c_str(), 1);
}

TSoundDriver TSoundDriver::None() {
  TSoundDriver Driver;
  Driver.Set("SDL_AUDIODRIVER", "no_such_driver");
  return Driver;
}

TSoundDriver TSoundDriver::Paced() {
  TSoundDriver Driver;
  Driver.Set("SDL_AUDIODRIVER", "dummy");
  return Driver;
}

TSoundDriver TSoundDriver::Recording(const std::filesystem::path& File) {
  TSoundDriver Driver;
  Driver.Set("SDL_AUDIODRIVER", "disk");
  Driver.Set("SDL_DISKAUDIOFILE", File.string());
  return Driver;
}

TSoundDriver TSoundDriver::Alsa(const std::filesystem::path& ConfigFile) {
  TSoundDriver Driver;
  Driver.Set("SDL_AUDIODRIVER", "alsa");
  Driver.Set("ALSA_CONFIG_PATH", ConfigFile.string());
  return Driver;
}

TRecording::TRecording(const std::filesystem::path& File) {
  std::ifstream In(File, std::ios::binary);
  const std::string Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
  // An unreadable file gives no samples, and an odd last byte is dropped.
  Samples.resize(Bytes.size() / 2);
  for (size_t Index = 0; Index < Samples.size(); ++Index)
    Samples[Index] = static_cast<int16_t>(static_cast<unsigned char>(Bytes[2 * Index]) |
                                          static_cast<unsigned char>(Bytes[2 * Index + 1]) << 8);
}

int TRecording::MaxLoudness() const {
  int Loudest = 0;
  for (const int16_t Sample : Samples) Loudest = std::max(Loudest, std::abs(static_cast<int>(Sample)));
  return Loudest;
}

int64_t TRecording::SoundingMs(int Threshold) const {
  const auto Loud = [Threshold](int16_t Sample) { return std::abs(static_cast<int>(Sample)) > Threshold; };
  const auto First = std::find_if(Samples.begin(), Samples.end(), Loud);
  if (First == Samples.end()) return 0;
  // base() lies one past the last loud sample.
  const auto Last = std::find_if(Samples.rbegin(), Samples.rend(), Loud).base();
  // Rounds half a frame up: 3 samples count as 2 frames.
  const auto Frames = (Last - First + 1) / 2;
  return static_cast<int64_t>(Frames) * 1000 / Rate;
}

int TRecording::Pauses(int64_t AtLeastMs) const {
  constexpr size_t Window = 2 * Rate / 100;  // 10 ms of samples
  std::vector<bool> Quiet;
  for (size_t From = 0; From + Window <= Samples.size(); From += Window)
    Quiet.push_back(std::all_of(Samples.begin() + static_cast<std::ptrdiff_t>(From),
                                Samples.begin() + static_cast<std::ptrdiff_t>(From + Window), [](int16_t Sample) { return Sample == 0; }));
  // Silence before the first and after the last sound is left out; without any sound the loop does
  // not run.
  const auto First = std::find(Quiet.begin(), Quiet.end(), false);
  const auto Last = std::find(Quiet.rbegin(), Quiet.rend(), false).base();
  int Count = 0;
  int64_t Run = 0;
  for (auto At = First; At < Last; ++At) {
    Run = *At ? Run + 10 : 0;
    // Equality counts a long run once, as it passes the mark. Run grows by 10, so AtLeastMs has to
    // be a positive multiple of 10.
    if (Run == AtLeastMs) ++Count;
  }
  return Count;
}

bool TRecording::SilentFrom(int64_t Ms) const {
  // Doubling after the division keeps the index on a left sample: 15 ms gives frame 661, sample
  // 1322. A start past the end leaves nothing to check, which counts as silent.
  const size_t From = std::min(Samples.size(), static_cast<size_t>(Ms * Rate / 1000 * 2));
  return std::all_of(Samples.begin() + static_cast<std::ptrdiff_t>(From), Samples.end(), [](int16_t Sample) { return Sample == 0; });
}
