#include "platform/draw/frame_repeat.h"

#include <utility>

bool TFrameRepeat::HoldFill(TColor Color, const TDrawStep& Draw) {
  // A fill covers everything drawn before it: the frame starts again from here.
  Current_.clear();
  Count_ = 0;
  Held_ = 0;
  CurrentKnown_ = true;
  Matching_ = ShownKnown_;
  const TFrameStep Step{true, Color, {}};
  if (StillRepeats(Step)) return true;
  Record(Step, Draw);
  return false;
}

bool TFrameRepeat::HoldSprite(const TSpriteDraw& Sprite, const TDrawStep& Draw) {
  if (!CurrentKnown_) return false;
  if (StillRepeats(Sprite)) return true;
  Record(TFrameStep{false, clBlack, Sprite}, Draw);
  return false;
}

bool TFrameRepeat::StillRepeats(const TFrameStep& Step) {
  if (!Matching_ || Count_ >= Shown_.size() || !(Shown_[Count_] == Step)) return false;
  ++Count_;
  ++Held_;
  return true;
}

// Compared in place: a step is copied only for a frame that differs.
bool TFrameRepeat::StillRepeats(const TSpriteDraw& Sprite) {
  if (!Matching_ || Count_ >= Shown_.size() || Shown_[Count_].IsFill || !(Shown_[Count_].Sprite == Sprite)) return false;
  ++Count_;
  ++Held_;
  return true;
}

void TFrameRepeat::StopRepeating() {
  if (!Matching_) return;
  Matching_ = false;
  Current_.assign(Shown_.begin(), Shown_.begin() + static_cast<std::ptrdiff_t>(Count_));
}

void TFrameRepeat::Record(TFrameStep Step, const TDrawStep& Draw) {
  DrawHeld(Draw);
  Current_.push_back(std::move(Step));
  ++Count_;
}

void TFrameRepeat::DrawUncompared(const TDrawStep& Draw) {
  DrawHeld(Draw);
  CurrentKnown_ = false;
  Matching_ = false;
  Current_.clear();
  Count_ = 0;
}

void TFrameRepeat::DrawHeld(const TDrawStep& Draw) {
  // Whatever comes next is drawn on top of what is drawn now: the frame cannot be skipped.
  StopRepeating();
  for (size_t Index = 0; Index < Held_; ++Index) Draw(Current_[Index]);
  Held_ = 0;
}

bool TFrameRepeat::FlipRepeats(const TDrawStep& Draw) {
  const bool Repeats = Matching_ && CurrentKnown_ && Count_ == Shown_.size();
  if (!Repeats) {
    DrawHeld(Draw);
    std::swap(Shown_, Current_);
    ShownKnown_ = CurrentKnown_;
  }
  Current_.clear();
  Count_ = 0;
  Held_ = 0;
  CurrentKnown_ = false;
  Matching_ = false;
  return Repeats;
}

void TFrameRepeat::Forget() {
  Shown_.clear();
  ShownKnown_ = false;
  Current_.clear();
  Count_ = 0;
  Held_ = 0;
  CurrentKnown_ = false;
  Matching_ = false;
}
