#pragma once
// Compares a frame with the one on screen as it is drawn. A frame that begins with a fill is made
// only of its fill and sprites, so the same steps give the same pixels: its steps are held back
// until the flip, which then learns whether the frame repeats the one shown (nothing to draw or
// repaint) and, if not, the rectangles in which the two differ. A pixel outside all of them meets
// the same steps in both frames, so the shown frame needs drawing again only inside them.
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

struct TFrameRect {
  int X = 0, Y = 0, Width = 0, Height = 0;
  bool operator==(const TFrameRect&) const = default;
};

enum class TFlipOutcome {
  Repeated,  // the frame is the one on screen
  Held,      // every step is held: the caller draws ShownSteps(), wholly or inside Changed
  Drawn,     // the frame has been drawn as it came
};

class TFrameRepeat {
 public:
  using TDrawStep = std::function<void(const TFrameStep&)>;

  // Each is told a step before it is drawn. A fill starts the frame again and is always held
  // back until the flip; a sprite is when HoldSprite says so, and otherwise drawn now.
  void HoldFill(TColor Color);
  bool HoldSprite(const TSpriteDraw& Sprite);
  // A step that is not compared (a picture file, text): the held steps are given to Draw first,
  // and this frame is not remembered.
  void DrawUncompared(const TDrawStep& Draw);
  // Gives the held steps to Draw, as when the half-drawn frame is looked at; the rest of the
  // frame is drawn as it comes.
  void DrawHeld(const TDrawStep& Draw);
  // At the flip. On Held, Changed holds where the frame differs from the one shown, or nothing
  // when that is not known or is too many places (the frame is to be drawn whole).
  TFlipOutcome Flip(std::vector<TFrameRect>& Changed);
  // The steps of the frame now on screen, when it was held or drawn as it came.
  const std::vector<TFrameStep>& ShownSteps() const { return Shown_; }
  // The buffers were changed behind the frames' backs (a new size): nothing on screen is known.
  void Forget();

 private:
  // Until a fill, a frame is not known: its steps are drawn as they come.
  void StartFrame(bool Known);
  bool StillRepeats(const TFrameStep& Step);
  bool StillRepeats(const TSpriteDraw& Sprite);
  // The step differs: the steps that matched become the start of this frame's own record.
  void StopRepeating();
  bool Hold(TFrameStep Step);
  void ChangedRects(std::vector<TFrameRect>& Changed) const;

  std::vector<TFrameStep> Shown_;
  bool ShownKnown_ = false;
  // While the frame repeats, its steps are the first Count_ of Shown_; after that, Current_.
  std::vector<TFrameStep> Current_;
  size_t Count_ = 0;
  bool CurrentKnown_ = false;  // begun with a fill, and only fills and sprites since
  bool Matching_ = false;      // the steps so far are the start of the shown frame
  bool Released_ = false;      // the held steps were drawn: the rest is drawn as it comes
};
