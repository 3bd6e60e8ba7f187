#pragma once
// A picture file shown in a control; one that cannot be read is reported through the
// application's exception hook and the old picture stays.
#include <string>

#include "platform/files.h"
#include "platform/host.h"

template <class TControlKind>
void LoadPictureOrLog(TControlKind& Picture, const std::string& FileName) {
  try {
    Picture.LoadFromFile(FileName);
  } catch (const EInOutError& E) {
    Application->HandleException(E);
  }
}
