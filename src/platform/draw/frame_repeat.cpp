/*
 * Records the steps of a frame that begins with a fill and compares them in order with the frame
 * shown. While they agree only a counter moves; the first difference copies the matched start into
 * a separate record, which grows from there. The flip reports the outcome, keeps the newer record
 * and resets, so the next frame is unknown until its fill.
 */
#include "platform/draw/frame_repeat.h"

#include <algorithm>
#include <utility>

namespace {

// Beyond this many changed rectangles the frame is drawn whole: clipping every step to them would
// cost more.
constexpr size_t MostChangedRects = 32;

// A changed fill changes every pixel: no rectangle short of the whole.
bool Covers(const TFrameStep& Step, TFrameRect& Rect) {
  if (Step.IsFill) return false;
  Rect = {Step.Sprite.X, Step.Sprite.Y, Step.Sprite.Width, Step.Sprite.Height};
  return true;
}

}  // namespace

void TFrameRepeat::StartFrame(bool Known) {
  Current_.clear();
  Count_ = 0;
  CurrentKnown_ = Known;
  Released_ = false;
  Matching_ = Known && ShownKnown_;
}

void TFrameRepeat::HoldFill(TColor Color) {
  // A fill covers everything drawn before it: the frame starts again from here.
  StartFrame(true);
  const TFrameStep Step{true, Color, {}};
  if (!StillRepeats(Step)) Hold(Step);
}

bool TFrameRepeat::HoldSprite(const TSpriteDraw& Sprite) {
  if (!CurrentKnown_) return false;
  if (!Released_ && StillRepeats(Sprite)) return true;
  return Hold(TFrameStep{false, clBlack, Sprite});
}

bool TFrameRepeat::StillRepeats(const TFrameStep& Step) {
  if (!Matching_ || Count_ >= Shown_.size() || !(Shown_[Count_] == Step)) return false;
  ++Count_;
  return true;
}

// Compared in place: a step is copied only for a frame that differs.
bool TFrameRepeat::StillRepeats(const TSpriteDraw& Sprite) {
  if (!Matching_ || Count_ >= Shown_.size() || Shown_[Count_].IsFill || !(Shown_[Count_].Sprite == Sprite)) return false;
  ++Count_;
  return true;
}

void TFrameRepeat::StopRepeating() {
  if (!Matching_) return;
  Matching_ = false;
  // If the third step is the first to differ, Count_ is 2 and the two matched steps are copied
  // before the new one is added.
  Current_.assign(Shown_.begin(), Shown_.begin() + static_cast<std::ptrdiff_t>(Count_));
}

bool TFrameRepeat::Hold(TFrameStep Step) {
  StopRepeating();
  Current_.push_back(std::move(Step));
  ++Count_;
  // After a release the step is still recorded, so the next frame can be compared with this one,
  // but false tells the caller to draw it now.
  return !Released_;
}

void TFrameRepeat::DrawUncompared(const TDrawStep& Draw) {
  DrawHeld(Draw);
  // This clears the record, so the held steps must be drawn before it.
  StartFrame(false);
}

void TFrameRepeat::DrawHeld(const TDrawStep& Draw) {
  if (!CurrentKnown_ || Released_) return;
  StopRepeating();
  Released_ = true;
  for (const TFrameStep& Step : Current_) Draw(Step);
}

void TFrameRepeat::ChangedRects(std::vector<TFrameRect>& Changed) const {
  const size_t Longer = std::max(Shown_.size(), Current_.size());
  for (size_t Index = 0; Index < Longer; ++Index) {
    const TFrameStep* Old = Index < Shown_.size() ? &Shown_[Index] : nullptr;
    const TFrameStep* New = Index < Current_.size() ? &Current_[Index] : nullptr;
    // Steps are compared by position: old A, B against new A, C, B yields the rectangles of B, C
    // and B again.
    if (Old && New && *Old == *New) continue;
    for (const TFrameStep* Step : {Old, New}) {
      TFrameRect Rect;
      if (!Step) continue;
      // A 33rd rectangle empties the list instead of joining it.
      if (!Covers(*Step, Rect) || Changed.size() == MostChangedRects) {
        Changed.clear();
        return;
      }
      Changed.push_back(Rect);
    }
  }
}

TFlipOutcome TFrameRepeat::Flip(std::vector<TFrameRect>& Changed) {
  Changed.clear();
  TFlipOutcome Outcome = TFlipOutcome::Drawn;
  if (CurrentKnown_ && !Released_) {
    // Matching so far is not enough: a frame that stops after 3 of 5 shown steps differs by the
    // missing two.
    if (Matching_ && Count_ == Shown_.size()) {
      Outcome = TFlipOutcome::Repeated;
    } else {
      Outcome = TFlipOutcome::Held;
      StopRepeating();
      if (ShownKnown_) ChangedRects(Changed);
    }
  }
  // On a repeat Current_ is empty, so swapping would lose the shown frame's record.
  if (Outcome != TFlipOutcome::Repeated) {
    std::swap(Shown_, Current_);
    ShownKnown_ = CurrentKnown_;
  }
  StartFrame(false);
  return Outcome;
}

void TFrameRepeat::Forget() {
  Shown_.clear();
  ShownKnown_ = false;
  StartFrame(false);
}
