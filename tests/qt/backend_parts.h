#pragma once
// The Qt backend's pieces a window test shows its forms with; the host that joins them is the
// test's own. No sound is opened unless a test plays one.
#include "qt/help_viewer.h"
#include "qt/sound/sdl_audio.h"
#include "qt/sound/sdl_waves.h"
#include "qt/windows.h"

struct TQtBackendParts {
  TSdlAudio Audio;
  TSdlWaves Waves{Audio};
  TQtHelpViewer Help;
  TQtWindows Windows;
};
