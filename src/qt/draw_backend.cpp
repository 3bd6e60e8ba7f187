#include "qt/draw_backend.h"

#include <cstring>

#include "qt/look.h"
#include "qt/pictures.h"
#include "qt/sprite_sheets.h"

namespace {

// What a sheet without a picture draws, so the missing art shows at once.
const QColor PlaceholderColour(255, 0, 255);

QImage BlackImage(QSize Size) {
  QImage Image(Size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  Image.fill(Qt::black);
  return Image;
}

// A sheet in a format the painter blends onto the back buffer as it is. Any other format
// (the sheets are paletted) would be converted whole at every tile drawn from it.
QImage DrawableSheet(const std::string& Name, const TSpriteDraw& Sprite) {
  const QImage Picture = LoadSpriteSheetPicture(Name);
  if (Picture.isNull()) return Picture;
  if (!Sprite.Transparent) return Picture.convertToFormat(QImage::Format_RGB32);
  return WithTransparentColour(Picture, QtColor(Sprite.TransparentColor).rgb())
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

TQtDrawBackend::TQtDrawBackend(QSize Size) { Resize(Size); }

void TQtDrawBackend::Resize(QSize Size) {
  EndPainting();
  Repeat_.Forget();
  Back_ = BlackImage(Size);
  Front_ = BlackImage(Size);
  BackIsStale_ = false;
}

const QImage& TQtDrawBackend::BackBuffer() {
  Repeat_.DrawHeld(DrawHeldStep_);
  return BackIsStale_ ? Front_ : Back_;
}

QPainter& TQtDrawBackend::Painter() {
  ReviveBackBuffer();
  if (!Painter_.isActive()) Painter_.begin(&Back_);
  return Painter_;
}

void TQtDrawBackend::EndPainting() {
  if (Painter_.isActive()) Painter_.end();
}

void TQtDrawBackend::ReviveBackBuffer() {
  if (!BackIsStale_) return;
  std::memcpy(Back_.bits(), Front_.constBits(), static_cast<size_t>(Front_.sizeInBytes()));
  BackIsStale_ = false;
}

void TQtDrawBackend::DrawStep(const TFrameStep& Step) {
  if (Step.IsFill) FillNow(Step.FillColor);
  else DrawSpriteWith(Painter(), Step.Sprite);
}

void TQtDrawBackend::Fill(TColor Color) { Repeat_.HoldFill(Color); }

void TQtDrawBackend::FillNow(TColor Color) {
  EndPainting();
  Back_.fill(QtColor(Color));
  BackIsStale_ = false;
}

void TQtDrawBackend::DrawPicture(const std::string& FileName) {
  Repeat_.DrawUncompared(DrawHeldStep_);
  const QImage Picture = ReadGamePicture(FileName);
  Painter().drawImage(QPoint(0, 0), Picture);
}

const QImage& TQtDrawBackend::SheetPicture(const TSpriteDraw& Sprite) {
  const std::string& Name = Sprite.Picture.empty() ? Sprite.Sheet : Sprite.Picture;
  // A frame draws tile after tile of one sheet: the one before is asked for again.
  const bool SameAsLast = LastSheet_ && LastSheet_->Name == Name && LastSheet_->Transparent == Sprite.Transparent &&
                          (!Sprite.Transparent || LastSheet_->TransparentColor == Sprite.TransparentColor);
  if (SameAsLast) return *LastSheet_->Picture;
  const std::string Key = Sprite.Transparent ? Name + "#" + std::to_string(Sprite.TransparentColor) : Name;
  auto Found = Sheets_.find(Key);
  if (Found == Sheets_.end()) {
    Found = Sheets_.emplace(Key, DrawableSheet(Name, Sprite)).first;
  }
  LastSheet_ = TLastSheet{Name, Sprite.Transparent, Sprite.TransparentColor, &Found->second};
  return Found->second;
}

void TQtDrawBackend::DrawSprite(const TSpriteDraw& Sprite) {
  if (!Repeat_.HoldSprite(Sprite)) DrawSpriteWith(Painter(), Sprite);
}

void TQtDrawBackend::DrawSpriteWith(QPainter& Painter, const TSpriteDraw& Sprite) {
  const QImage& Picture = SheetPicture(Sprite);
  if (Picture.isNull()) {
    Painter.fillRect(Sprite.X, Sprite.Y, Sprite.Width, Sprite.Height, PlaceholderColour);
    return;
  }
  Painter.drawImage(QPoint(Sprite.X, Sprite.Y), Picture, QRect(Sprite.SourceX, Sprite.SourceY, Sprite.Width, Sprite.Height));
}

void TQtDrawBackend::TextOut(int X, int Y, const std::string& Text, const TCanvasState& Canvas) {
  Repeat_.DrawUncompared(DrawHeldStep_);
  QPainter& Painter = this->Painter();
  Painter.setFont(QtFont(Canvas.Font));
  const QString Line = QString::fromStdString(Text);
  const QFontMetrics Metrics = Painter.fontMetrics();
  const QRect Cell(X, Y, Metrics.horizontalAdvance(Line), Metrics.height());
  Painter.fillRect(Cell, QtColor(Canvas.BrushColor));
  Painter.setPen(QtColor(Canvas.Font.Color));
  Painter.drawText(Cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Line);
}

void TQtDrawBackend::Flip() {
  const TFlipOutcome Outcome = Repeat_.Flip(Changed_);
  EndPainting();
  // After any flip the back buffer does not hold the frame shown: the next frame that does not
  // fill starts from the front one. A held frame drawn whole begins with its fill.
  BackIsStale_ = true;
  if (Outcome == TFlipOutcome::Repeated) return;
  if (Outcome == TFlipOutcome::Held) {
    if (RedrawShownInside(Changed_)) return;
    for (const TFrameStep& Step : Repeat_.ShownSteps()) DrawStep(Step);
    EndPainting();
  }
  ShowBackBuffer();
}

void TQtDrawBackend::ShowBackBuffer() {
  Back_.swap(Front_);
  BackIsStale_ = true;
  if (Flipped) Flipped(QRegion(Front_.rect()));
}

bool TQtDrawBackend::RedrawShownInside(const std::vector<TFrameRect>& Changed) {
  if (Changed.empty()) return false;
  QRegion Inside;
  for (const TFrameRect& Rect : Changed) Inside += QRect(Rect.X, Rect.Y, Rect.Width, Rect.Height);
  Inside &= QRegion(Front_.rect());
  // Past half the frame, one whole frame costs less than the clipped steps.
  int64_t Area = 0;
  for (const QRect& Rect : Inside) Area += int64_t{Rect.width()} * Rect.height();
  if (2 * Area > int64_t{Front_.width()} * Front_.height()) return false;
  if (Inside.isEmpty()) return true;  // the changes lie off the surface
  QPainter OnFront(&Front_);
  OnFront.setClipRegion(Inside);
  const QRect Bounds = Inside.boundingRect();
  for (const TFrameStep& Step : Repeat_.ShownSteps()) {
    if (Step.IsFill) OnFront.fillRect(Front_.rect(), QtColor(Step.FillColor));
    else if (Bounds.intersects(QRect(Step.Sprite.X, Step.Sprite.Y, Step.Sprite.Width, Step.Sprite.Height)))
      DrawSpriteWith(OnFront, Step.Sprite);
  }
  OnFront.end();
  if (Flipped) Flipped(Inside);
  return true;
}
