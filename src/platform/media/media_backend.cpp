/*
 * Opening only checks that the file exists; all callers share one instance built on first use.
 */
#include "platform/media/media_backend.h"

#include "platform/files.h"

void TSilentMediaBackend::Open(const std::string& FileName) {
  if (!FileExists(FileName)) throw EMediaError("Soubor nenalezen: " + FileName);
}

TMediaBackend& SilentMediaBackend() {
  static TSilentMediaBackend Backend;
  return Backend;
}
