#include "qt/sound/sdl_library.h"

#include <dlfcn.h>

namespace {

// The mixer's run-time name; it brings SDL itself, whose functions are found through it.
constexpr const char* MixerLibrary = "libSDL2_mixer-2.0.so.0";

template <class TFunction>
bool Find(void* Library, const char* Name, TFunction& Function) {
  Function = reinterpret_cast<TFunction>(dlsym(Library, Name));
  return Function != nullptr;
}

const TSdlLibrary* LoadSdlLibrary() {
  void* Library = dlopen(MixerLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!Library) return nullptr;
  static TSdlLibrary Sdl;
  const bool Complete =
      Find(Library, "SDL_SetHint", Sdl.SetHint) && Find(Library, "SDL_InitSubSystem", Sdl.InitSubSystem) &&
      Find(Library, "SDL_QuitSubSystem", Sdl.QuitSubSystem) && Find(Library, "SDL_GetError", Sdl.GetError) &&
      Find(Library, "Mix_OpenAudio", Sdl.OpenAudio) && Find(Library, "Mix_CloseAudio", Sdl.CloseAudio) &&
      Find(Library, "Mix_LoadMUS", Sdl.LoadMUS) && Find(Library, "Mix_FreeMusic", Sdl.FreeMusic) &&
      Find(Library, "Mix_MusicDuration", Sdl.MusicDuration) && Find(Library, "Mix_PlayMusic", Sdl.PlayMusic) &&
      Find(Library, "Mix_PauseMusic", Sdl.PauseMusic) && Find(Library, "Mix_ResumeMusic", Sdl.ResumeMusic) &&
      Find(Library, "Mix_HaltMusic", Sdl.HaltMusic) && Find(Library, "Mix_PlayingMusic", Sdl.PlayingMusic) &&
      Find(Library, "Mix_GetMusicPosition", Sdl.GetMusicPosition);
  // Kept open even when incomplete: nothing found in it may be left pointing into unmapped code.
  return Complete ? &Sdl : nullptr;
}

}  // namespace

const TSdlLibrary* OpenSdlLibrary() {
  static const TSdlLibrary* Opened = LoadSdlLibrary();
  return Opened;
}
