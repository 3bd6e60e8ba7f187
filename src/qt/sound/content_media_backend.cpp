/*
 * Closes the current backend, then picks the wave one or the other by trying the file's header,
 * and opens it.
 */
#include "qt/sound/content_media_backend.h"

#include "platform/files.h"
#include "qt/sound/wave_file.h"

void TContentMediaBackend::Open(const std::string& FileName) {
  Current_->Close();
  Current_ = IsReadableWave(ResolvePath(FileName)) ? &Waves_ : &Others_;
  Current_->Open(FileName);
}

void TContentMediaBackend::SetDisplay(TControl* Display) {
  Waves_.SetDisplay(Display);
  Others_.SetDisplay(Display);
}
