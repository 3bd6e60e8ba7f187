/*
 * Writes the control calls into Calls in the order they arrive, while Position and Length queries
 * leave no entry.
 */
#include "platform/media/scripted_media_backend.h"

#include "platform/controls/control.h"

void TScriptedMediaBackend::Open(const std::string& FileName) {
  // Logged before the failure check, so an open that throws still shows up in Calls.
  Calls.push_back("open " + FileName);
  if (FailOpen) throw EMediaError("Nelze otevřít: " + FileName);
}

void TScriptedMediaBackend::Close() { Calls.push_back("close"); }

void TScriptedMediaBackend::Play() {
  Calls.push_back("play");
  if (FailPlay) throw EMediaError("Nelze přehrát");
}

void TScriptedMediaBackend::Stop() { Calls.push_back("stop"); }

void TScriptedMediaBackend::Rewind() {
  Calls.push_back("rewind");
  PositionMs = 0;
}

void TScriptedMediaBackend::SetDisplay(TControl* Display) {
  Calls.push_back("display " + (Display ? Display->Name() : std::string("none")));
}
