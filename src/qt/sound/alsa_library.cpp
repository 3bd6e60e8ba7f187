/*
 * Loads ALSA with dlopen and fills a table of function pointers looked up by name. OpenAlsaLibrary
 * runs the load once and hands later callers the same answer, a failed one included, so a null
 * result is not tried again.
 */
#include "qt/sound/alsa_library.h"

#include "qt/sound/run_time_library.h"

namespace {

constexpr const char* AlsaLibrary = "libasound.so.2";

const TAlsaLibrary* LoadAlsaLibrary() {
  void* Library = dlopen(AlsaLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!Library) return nullptr;
  static TAlsaLibrary Alsa;
  // The && chain stops at the first missing name and leaves the pointers after it null, so the
  // table is given out only when all the lookups succeeded.
  const bool Complete = FindFunction(Library, "snd_lib_error_set_handler", Alsa.SetErrorHandler) &&
                        FindFunction(Library, "snd_pcm_open", Alsa.Open) &&
                        FindFunction(Library, "snd_pcm_set_params", Alsa.SetParams) &&
                        FindFunction(Library, "snd_pcm_get_params", Alsa.GetParams) &&
                        FindFunction(Library, "snd_pcm_avail_update", Alsa.AvailUpdate) &&
                        FindFunction(Library, "snd_pcm_wait", Alsa.Wait) &&
                        FindFunction(Library, "snd_pcm_writei", Alsa.WriteInterleaved) &&
                        FindFunction(Library, "snd_pcm_recover", Alsa.Recover) &&
                        FindFunction(Library, "snd_pcm_drop", Alsa.Drop) &&
                        FindFunction(Library, "snd_pcm_close", Alsa.Close);
  // Kept open even when incomplete: nothing found in it may be left pointing into unmapped code.
  return Complete ? &Alsa : nullptr;
}

}  // namespace

const TAlsaLibrary* OpenAlsaLibrary() {
  static const TAlsaLibrary* Opened = LoadAlsaLibrary();
  return Opened;
}
