#pragma once
// The media player's files sent by their content, not their name: a wave our own player reads
// goes to it, anything else (MP3, MIDI, a wave it does not take...) to the other backend, so a
// game playing waves never loads the other one's libraries.
#include <cstdint>
#include <string>

#include "platform/media/media_backend.h"

class TContentMediaBackend : public TMediaBackend {
 public:
  TContentMediaBackend(TMediaBackend& Waves, TMediaBackend& Others) : Waves_(Waves), Others_(Others) {}

  void Open(const std::string& FileName) override;  // closes what the other backend held
  void Close() override { Current_->Close(); }
  void Play() override { Current_->Play(); }
  void Stop() override { Current_->Stop(); }
  void Rewind() override { Current_->Rewind(); }
  int64_t Position() override { return Current_->Position(); }
  int64_t Length() override { return Current_->Length(); }
  void SetDisplay(TControl* Display) override;

 private:
  TMediaBackend& Waves_;
  TMediaBackend& Others_;
  TMediaBackend* Current_ = &Waves_;  // the one that opened the last file
};
