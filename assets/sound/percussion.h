#pragma once
// Gentle percussion: a shaker of filtered noise and a soft, low drum.
#include <cstdint>

#include "audio_buffer.h"

namespace brumo_sound {

enum class Drum { Shaker, SoftDrum };

// Noise from a fixed generator, so every build makes the same file.
class Noise {
 public:
  explicit Noise(uint32_t seed) : seed_(seed) {}
  double Next();  // -1..1

 private:
  uint32_t seed_;
};

void RenderDrum(StereoBuffer& mix, Drum drum, double start, double velocity, double pan, Noise& noise);

}  // namespace brumo_sound
