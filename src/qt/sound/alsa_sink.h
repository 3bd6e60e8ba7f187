#pragma once
// The system's "default" sound device through ALSA, in stereo 16 bits at 44100 Hz (ALSA converts
// for devices that want another format).
#include <memory>

#include "qt/sound/sound_sink.h"

// nullptr without the library or a device that takes the format.
std::unique_ptr<TSoundSink> OpenAlsaSink();
