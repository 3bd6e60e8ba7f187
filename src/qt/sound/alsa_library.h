#pragma once
// ALSA's library opened at run time, on the first sound: a machine without it stays quiet, and
// start-up does not load it. The header gives the types.
#include <alsa/asoundlib.h>

struct TAlsaLibrary {
  decltype(&snd_lib_error_set_handler) SetErrorHandler = nullptr;
  decltype(&snd_pcm_open) Open = nullptr;
  decltype(&snd_pcm_set_params) SetParams = nullptr;
  decltype(&snd_pcm_get_params) GetParams = nullptr;
  decltype(&snd_pcm_avail_update) AvailUpdate = nullptr;
  decltype(&snd_pcm_wait) Wait = nullptr;
  decltype(&snd_pcm_writei) WriteInterleaved = nullptr;
  decltype(&snd_pcm_recover) Recover = nullptr;
  decltype(&snd_pcm_drop) Drop = nullptr;
  decltype(&snd_pcm_close) Close = nullptr;
};

// The library with every function found, or nullptr when it cannot be opened; opened once and
// kept for the rest of the run.
const TAlsaLibrary* OpenAlsaLibrary();
