/*
 * Fills one table of function pointers from the mixer's shared library and hands out its address,
 * or nullptr when the library or one of the functions is absent. Callers go through
 * OpenSdlLibrary, whose first call does the loading; later calls return the stored result.
 */
#include "qt/sound/sdl_library.h"

#include "qt/sound/run_time_library.h"

namespace {

// The mixer's run-time name; it brings SDL itself, whose functions are found through it.
constexpr const char* MixerLibrary = "libSDL2_mixer-2.0.so.0";

const TSdlLibrary* LoadSdlLibrary() {
  // RTLD_NOW resolves the library's symbols here, so an unresolved one fails the open instead of a
  // later call; RTLD_LOCAL keeps its names from libraries loaded afterwards.
  void* Library = dlopen(MixerLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!Library) return nullptr;
  // Static, because the returned pointer outlives this call.
  static TSdlLibrary Sdl;
  // The chain stops at the first name not found and leaves the later pointers null, so a partly
  // filled table must not reach a caller.
  const bool Complete = FindFunction(Library, "SDL_SetHint", Sdl.SetHint) &&
                        FindFunction(Library, "SDL_InitSubSystem", Sdl.InitSubSystem) &&
                        FindFunction(Library, "SDL_QuitSubSystem", Sdl.QuitSubSystem) &&
                        FindFunction(Library, "SDL_GetError", Sdl.GetError) &&
                        FindFunction(Library, "Mix_OpenAudio", Sdl.OpenAudio) &&
                        FindFunction(Library, "Mix_CloseAudio", Sdl.CloseAudio) &&
                        FindFunction(Library, "SDL_RWFromFile", Sdl.RWFromFile) &&
                        FindFunction(Library, "Mix_LoadMUS", Sdl.LoadMUS) &&
                        FindFunction(Library, "Mix_LoadMUS_RW", Sdl.LoadMUSFrom) &&
                        FindFunction(Library, "Mix_FreeMusic", Sdl.FreeMusic) &&
                        FindFunction(Library, "Mix_MusicDuration", Sdl.MusicDuration) &&
                        FindFunction(Library, "Mix_PlayMusic", Sdl.PlayMusic) &&
                        FindFunction(Library, "Mix_PauseMusic", Sdl.PauseMusic) &&
                        FindFunction(Library, "Mix_ResumeMusic", Sdl.ResumeMusic) &&
                        FindFunction(Library, "Mix_HaltMusic", Sdl.HaltMusic) &&
                        FindFunction(Library, "Mix_PlayingMusic", Sdl.PlayingMusic) &&
                        FindFunction(Library, "Mix_GetMusicPosition", Sdl.GetMusicPosition) &&
                        FindFunction(Library, "Mix_LoadWAV", Sdl.LoadWAV) &&
                        FindFunction(Library, "Mix_FreeChunk", Sdl.FreeChunk) &&
                        FindFunction(Library, "Mix_PlayChannel", Sdl.PlayChannel) &&
                        FindFunction(Library, "Mix_HaltChannel", Sdl.HaltChannel);
  // Kept open even when incomplete: nothing found in it may be left pointing into unmapped code.
  return Complete ? &Sdl : nullptr;
}

}  // namespace

const TSdlLibrary* OpenSdlLibrary() {
  // A nullptr is kept too: after a failed load nothing is tried again until the program restarts.
  static const TSdlLibrary* Opened = LoadSdlLibrary();
  return Opened;
}
