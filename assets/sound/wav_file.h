#pragma once
// Writes a mix as a 16-bit PCM wave file, scaled so that its loudest sample reaches the given
// peak (below full scale, so nothing clips).
#include <string>

#include "audio_buffer.h"

namespace brumo_sound {

enum class Channels { Mono = 1, Stereo = 2 };

// False when the file cannot be written or the mix is silent.
bool WriteWave(const std::string& path, const StereoBuffer& mix, Channels channels, double peak);

}  // namespace brumo_sound
