#include "platform/media/media_player.h"

// The backend may already be gone when the window dies at exit; it stops its own playback.
TMediaPlayer::~TMediaPlayer() = default;

void TMediaPlayer::Open() {
  Close();
  if (FileName_.empty()) throw EMediaError("Není zadán soubor");
  Backend_->Open(FileName_);  // throws, leaving the player closed
  Open_ = true;
  Backend_->SetDisplay(Display_);
}

void TMediaPlayer::Close() {
  if (!Open_) return;
  Open_ = false;
  Backend_->Close();
}

void TMediaPlayer::Play() {
  if (!Open_) throw EMediaError("Přehrávač není otevřen");
  Backend_->Play();
}

void TMediaPlayer::Stop() {
  if (Open_) Backend_->Stop();
}

void TMediaPlayer::Rewind() {
  if (Open_) Backend_->Rewind();
}

int64_t TMediaPlayer::Position() { return Open_ ? Backend_->Position() : 0; }
int64_t TMediaPlayer::Length() { return Open_ ? Backend_->Length() : 0; }

void TMediaPlayer::SetDisplay(TControl* Value) {
  Display_ = Value;
  if (Open_) Backend_->SetDisplay(Display_);
}

void TMediaPlayer::SetBackend(TMediaBackend* Value) {
  Close();
  Backend_ = Value ? Value : &SilentMediaBackend();
}
