#pragma once
// The invisible media player of the main window: music, the intro sound and animations.
#include <cstdint>
#include <string>

#include "platform/controls/component.h"
#include "platform/media/media_backend.h"

class TControl;

class TMediaPlayer : public TComponent {
 public:
  using TComponent::TComponent;
  ~TMediaPlayer() override;

  // Kept until another name is assigned; assigning does not open or close anything.
  const std::string& FileName() const { return FileName_; }
  void SetFileName(const std::string& Value) { FileName_ = Value; }

  // Opens FileName (closing what was open). Throws EMediaError when the name is empty or the
  // backend cannot open it; the player is then closed.
  void Open();
  void Close();
  bool IsOpen() const { return Open_; }
  // Throws EMediaError when nothing is open or the backend fails.
  void Play();
  // Stop and Rewind do nothing while nothing is open.
  void Stop();
  void Rewind();
  // Milliseconds; 0 while nothing is open.
  int64_t Position();
  int64_t Length();

  TControl* Display() const { return Display_; }  // where animations are shown
  void SetDisplay(TControl* Value);

  // Not owned; nullptr brings back the silent backend. Closes what was open.
  void SetBackend(TMediaBackend* Value);
  TMediaBackend& Backend() { return *Backend_; }

 private:
  std::string FileName_;
  bool Open_ = false;
  TControl* Display_ = nullptr;
  TMediaBackend* Backend_ = &SilentMediaBackend();
};
