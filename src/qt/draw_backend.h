#pragma once
// The map view's surface painted with Qt: every operation draws into a back buffer, and Flip
// copies it to the front buffer the widget shows.
#include <QImage>
#include <QSize>
#include <functional>
#include <map>
#include <string>

#include "platform/draw/draw_backend.h"

class TQtDrawBackend : public TDrawBackend {
 public:
  explicit TQtDrawBackend(QSize Size);

  // A new size starts both buffers black.
  void Resize(QSize Size);
  const QImage& BackBuffer() const { return Back_; }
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
  // The sheet's picture as drawn (with its transparent colour cleared); null when it is missing.
  const QImage& SheetPicture(const TSpriteDraw& Sprite);

  QImage Back_;
  QImage Front_;
  std::map<std::string, QImage> Sheets_;
};
