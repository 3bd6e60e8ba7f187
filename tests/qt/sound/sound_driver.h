#pragma once
// The sound device a test plays to, chosen through SDL's own driver setting for the test's
// lifetime: none at all, one that plays to nowhere at a device's pace, or one that records
// everything played into a file at that pace.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TSoundDriver {
 public:
  ~TSoundDriver();  // the settings as they were
  TSoundDriver(TSoundDriver&& From) noexcept : Saved_(std::exchange(From.Saved_, {})) {}
  TSoundDriver(const TSoundDriver&) = delete;
  TSoundDriver& operator=(const TSoundDriver&) = delete;

  static TSoundDriver None();
  static TSoundDriver Paced();
  static TSoundDriver Recording(const std::filesystem::path& File);
  // SDL's ALSA driver, with ALSA's whole configuration read from File.
  static TSoundDriver Alsa(const std::filesystem::path& ConfigFile);

 private:
  TSoundDriver() = default;
  void Set(const char* Name, const std::string& Value);
  std::vector<std::pair<std::string, std::optional<std::string>>> Saved_;
};

// What the recording driver wrote: the mixer's stereo 16-bit frames at its 44100 Hz, read once
// the device is closed.
struct TRecording {
  static constexpr int Rate = 44100;
  explicit TRecording(const std::filesystem::path& File);
  std::vector<int16_t> Samples;  // interleaved left, right

  int MaxLoudness() const;  // the largest sample magnitude
  // Milliseconds from the first to the last frame louder than Threshold; 0 when none is.
  int64_t SoundingMs(int Threshold = 100) const;
  // Whether every frame from Ms on is silent.
  bool SilentFrom(int64_t Ms) const;
  int64_t Ms() const { return static_cast<int64_t>(Samples.size() / 2) * 1000 / Rate; }
  // How many silences of at least AtLeastMs lie between the first and the last sound.
  int Pauses(int64_t AtLeastMs) const;
};
