#pragma once
// The map view's surface painted with Qt: every operation draws into a back buffer, and Flip
// makes it the front buffer the widget shows. One painter serves a whole frame; the buffers are
// swapped, and the shown frame is copied back only when the next one does not begin by filling.
// A frame made of a fill and sprites is drawn at its flip: not at all when it repeats the one on
// screen, and only where it differs when that is a small part of it.
#include <QImage>
#include <QPainter>
#include <QRegion>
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
  // Told after each flip that changed the frame shown, with where it changed (the widget repaints).
  std::function<void(const QRegion& Changed)> Flipped;

  void Fill(TColor Color) override;
  void DrawPicture(const std::string& FileName) override;
  void DrawSprite(const TSpriteDraw& Sprite) override;
  void TextOut(int X, int Y, const std::string& Text, const TCanvasState& Canvas) override;
  void ReleaseCanvas() override {}
  void Flip() override;

 private:
  // A step on the back buffer.
  void DrawStep(const TFrameStep& Step);
  void FillNow(TColor Color);
  void DrawSpriteWith(QPainter& Painter, const TSpriteDraw& Sprite);
  // The frame shown drawn again on the front buffer inside Changed; false when Changed is unknown
  // or too much of the frame for that to pay.
  bool RedrawShownInside(const std::vector<TFrameRect>& Changed);
  void ShowBackBuffer();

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
  std::vector<TFrameRect> Changed_;
  const TFrameRepeat::TDrawStep DrawHeldStep_ = [this](const TFrameStep& Step) { DrawStep(Step); };
};
