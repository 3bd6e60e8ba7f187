#include "qt/sound/quiet_alsa.h"

#include "qt/sound/run_time_library.h"

namespace {

// snd_lib_error_handler_t and snd_lib_error_set_handler of ALSA's header.
using TAlsaErrorHandler = void (*)(const char* File, int Line, const char* Function, int Error, const char* Format, ...);
using TSetErrorHandler = int (*)(TAlsaErrorHandler);

void SayNothing(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietAlsa() {
  // The handle is kept: the handler must stay set for as long as the library is loaded.
  static void* Alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  TSetErrorHandler SetErrorHandler = nullptr;
  if (Alsa && FindFunction(Alsa, "snd_lib_error_set_handler", SetErrorHandler)) SetErrorHandler(SayNothing);
}
