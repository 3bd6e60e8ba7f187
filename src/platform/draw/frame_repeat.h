#pragma once
// Tells a frame that repeats the one on screen from a new one, step by step as it is drawn. A
// frame that begins with a fill is made only of its fill and sprites, so the same steps give the
// same pixels: while they match the shown frame's, they are held back, and a frame that matches
// to its flip needs neither drawing nor a repaint. At the first step that differs the held steps
// are handed back to be drawn, and drawing goes on as usual.
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/draw/draw_backend.h"

struct TFrameStep {
  bool IsFill = false;
  TColor FillColor = clBlack;
  TSpriteDraw Sprite;  // when not a fill

  bool operator==(const TFrameStep&) const = default;
};

class TFrameRepeat {
 public:
  using TDrawStep = std::function<void(const TFrameStep&)>;

  // Each is told a step before it is drawn. True: the step is held back, nothing is drawn. False:
  // the held steps are first given to Draw in order; then the caller draws this step.
  bool HoldFill(TColor Color, const TDrawStep& Draw);
  bool HoldSprite(const TSpriteDraw& Sprite, const TDrawStep& Draw);
  // A step that is not compared (a picture file, text): the held steps are given to Draw, and
  // this frame is not remembered.
  void DrawUncompared(const TDrawStep& Draw);
  // Gives any held steps to Draw, as when the half-drawn frame is looked at.
  void DrawHeld(const TDrawStep& Draw);
  // At the flip. True: the frame is the one on screen, and nothing is to be flipped. False: the
  // held steps have been given to Draw, and the frame is remembered as the one on screen.
  bool FlipRepeats(const TDrawStep& Draw);
  // The buffers were changed behind the frames' backs (a new size): nothing on screen is known.
  void Forget();

 private:
  // Whether the frame still repeats the shown one with this step as its next.
  bool StillRepeats(const TFrameStep& Step);
  bool StillRepeats(const TSpriteDraw& Sprite);
  // The step differs: the steps held so far become the start of this frame's own record.
  void StopRepeating();
  void Record(TFrameStep Step, const TDrawStep& Draw);

  std::vector<TFrameStep> Shown_;
  bool ShownKnown_ = false;
  // While the frame repeats, its steps are the first Count_ of Shown_; after that, Current_.
  std::vector<TFrameStep> Current_;
  size_t Count_ = 0;
  bool CurrentKnown_ = false;  // begun with a fill, and only fills and sprites since
  bool Matching_ = false;      // the steps so far are the start of the shown frame
  size_t Held_ = 0;            // the first steps of the frame not drawn yet
};
