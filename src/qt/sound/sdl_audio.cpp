#include "qt/sound/sdl_audio.h"

#include "qt/sound/quiet_alsa.h"
#include "qt/sound/sdl_library.h"

bool TSdlAudio::Ready() {
  if (Tried_) return Ready_;
  Tried_ = true;
  Sdl_ = OpenSdlLibrary();
  if (!Sdl_) return false;
  // SDL's audio part brings its event part, which would otherwise take SIGINT and SIGTERM for
  // itself and leave the program running when it is asked to end.
  Sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  QuietAlsa();
  SubsystemStarted_ = Sdl_->InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!SubsystemStarted_) return false;
  Ready_ = Sdl_->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
  return Ready_;
}

TSdlAudio::~TSdlAudio() {
  if (Ready_) {
    Sdl_->HaltMusic();
    Sdl_->CloseAudio();
  }
  if (SubsystemStarted_) Sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}
