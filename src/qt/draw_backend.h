#pragma once
// The map view's surface painted with Qt: every operation draws into a back buffer, and Flip
// makes it the front buffer the widget shows. One painter serves a whole frame; the buffers are
// swapped, and the shown frame is copied back only when the next one does not begin by filling.
// A frame that repeats the one on screen step for step is neither drawn nor flipped.
#include <QImage>
#include <QPainter>
#include <QSize>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/draw/draw_backend.h"
#include "platform/draw/frame_repeat.h"

class TQtDrawBackend : public TDrawBackend {
 public:
  explicit TQtDrawBackend(QSize Size);

  // A new size starts both buffers black.
  void Resize(QSize Size);
  // What the next frame starts from: just after a flip, the frame shown; during a frame, the
  // steps drawn so far.
  const QImage& BackBuffer();
  const QImage& FrontBuffer() const { return Front_; }
  // Told after each flip (the widget repaints).
  std::function<void()> Flipped;

  void Fill(TColor Color) override;
  void DrawPicture(const std::string& FileName) override;
  void DrawSprite(const TSpriteDraw& Sprite) override;
  void TextOut(int X, int Y, const std::string& Text, const TCanvasState& Canvas) override;
  void ReleaseCanvas() override {}
  void Flip() override;

 private:
  void DrawStep(const TFrameStep& Step);
  void FillNow(TColor Color);
  void DrawSpriteNow(const TSpriteDraw& Sprite);

  // The sheet's picture as drawn (with its transparent colour cleared); null when it is missing.
  const QImage& SheetPicture(const TSpriteDraw& Sprite);

  // The painter of this frame, begun on the back buffer when first needed.
  QPainter& Painter();
  void EndPainting();
  // After a flip the back buffer holds an older frame: the shown one comes back unless the next
  // frame fills the whole surface first.
  void ReviveBackBuffer();

  QImage Back_;
  QImage Front_;
  QPainter Painter_;
  bool BackIsStale_ = false;
  std::map<std::string, QImage> Sheets_;
  struct TLastSheet {
    std::string Name;
    bool Transparent;
    TColor TransparentColor;
    const QImage* Picture;  // in Sheets_, which never drops one
  };
  std::optional<TLastSheet> LastSheet_;
  TFrameRepeat Repeat_;
  const TFrameRepeat::TDrawStep DrawHeldStep_ = [this](const TFrameStep& Step) { DrawStep(Step); };
};
