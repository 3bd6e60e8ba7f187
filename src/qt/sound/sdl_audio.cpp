#include "qt/sound/sdl_audio.h"

#include "platform/files.h"

#include <SDL.h>
#include <SDL_mixer.h>

TSdlAudio::TSdlAudio() {
  // SDL's audio part brings its event part, which would otherwise take SIGINT and SIGTERM for
  // itself and leave the program running when it is asked to end.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SubsystemStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!SubsystemStarted_) return;
  Ready_ = Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
}

TSdlAudio::~TSdlAudio() {
  if (Ready_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [Path, Chunk] : Waves_) Mix_FreeChunk(Chunk);
    Mix_CloseAudio();
  }
  if (SubsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void TSdlAudio::PlayWave(const std::string& GamePath) {
  if (!Ready_) return;
  const std::string Path = ResolvePath(GamePath).string();
  auto Found = Waves_.find(Path);
  if (Found == Waves_.end()) {
    Mix_Chunk* Chunk = Mix_LoadWAV(Path.c_str());
    if (!Chunk) return;
    Found = Waves_.emplace(Path, Chunk).first;
  }
  Mix_PlayChannel(-1, Found->second, 0);
}
