#pragma once
// A small room: parallel damped comb filters followed by all-pass filters, a little different on
// each side so the mix opens up.
#include "audio_buffer.h"

namespace brumo_sound {

// Adds the reverberated mix at the given level (0..1) to the dry one.
void AddRoom(StereoBuffer& mix, double wet);

}  // namespace brumo_sound
