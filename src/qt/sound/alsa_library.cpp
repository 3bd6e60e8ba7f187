#include "qt/sound/alsa_library.h"

#include <dlfcn.h>

namespace {

constexpr const char* AlsaLibrary = "libasound.so.2";

template <class TFunction>
bool Find(void* Library, const char* Name, TFunction& Function) {
  Function = reinterpret_cast<TFunction>(dlsym(Library, Name));
  return Function != nullptr;
}

const TAlsaLibrary* LoadAlsaLibrary() {
  void* Library = dlopen(AlsaLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!Library) return nullptr;
  static TAlsaLibrary Alsa;
  const bool Complete =
      Find(Library, "snd_lib_error_set_handler", Alsa.SetErrorHandler) && Find(Library, "snd_pcm_open", Alsa.Open) &&
      Find(Library, "snd_pcm_set_params", Alsa.SetParams) && Find(Library, "snd_pcm_get_params", Alsa.GetParams) &&
      Find(Library, "snd_pcm_avail_update", Alsa.AvailUpdate) && Find(Library, "snd_pcm_wait", Alsa.Wait) &&
      Find(Library, "snd_pcm_writei", Alsa.WriteInterleaved) && Find(Library, "snd_pcm_recover", Alsa.Recover) &&
      Find(Library, "snd_pcm_drop", Alsa.Drop) && Find(Library, "snd_pcm_close", Alsa.Close);
  // Kept open even when incomplete: nothing found in it may be left pointing into unmapped code.
  return Complete ? &Alsa : nullptr;
}

}  // namespace

const TAlsaLibrary* OpenAlsaLibrary() {
  static const TAlsaLibrary* Opened = LoadAlsaLibrary();
  return Opened;
}
