#pragma once
// SDL2_mixer opened at run time, only for the first music file that is no wave of our own: linking
// it would load SDL and the codecs' libraries (half of the program's) for a game that plays waves.
// The headers give the types.
#include <SDL.h>
#include <SDL_mixer.h>

struct TSdlLibrary {
  decltype(&SDL_SetHint) SetHint = nullptr;
  decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
  decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
  decltype(&SDL_GetError) GetError = nullptr;
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_LoadMUS) LoadMUS = nullptr;
  decltype(&Mix_FreeMusic) FreeMusic = nullptr;
  decltype(&Mix_MusicDuration) MusicDuration = nullptr;
  decltype(&Mix_PlayMusic) PlayMusic = nullptr;
  decltype(&Mix_PauseMusic) PauseMusic = nullptr;
  decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
  decltype(&Mix_HaltMusic) HaltMusic = nullptr;
  decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
  decltype(&Mix_GetMusicPosition) GetMusicPosition = nullptr;
};

// The library with every function found, or nullptr when it cannot be opened; opened once and
// kept for the rest of the run.
const TSdlLibrary* OpenSdlLibrary();
