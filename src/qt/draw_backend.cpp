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

}  // namespace

TQtDrawBackend::TQtDrawBackend(QSize Size) { Resize(Size); }

void TQtDrawBackend::Resize(QSize Size) {
  EndPainting();
  Back_ = BlackImage(Size);
  Front_ = BlackImage(Size);
  BackIsStale_ = false;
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

void TQtDrawBackend::Fill(TColor Color) {
  EndPainting();
  Back_.fill(QtColor(Color));
  BackIsStale_ = false;
}

void TQtDrawBackend::DrawPicture(const std::string& FileName) {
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
    QImage Picture = LoadSpriteSheetPicture(Name);
    if (!Picture.isNull() && Sprite.Transparent) Picture = WithTransparentColour(Picture, QtColor(Sprite.TransparentColor).rgb());
    Found = Sheets_.emplace(Key, std::move(Picture)).first;
  }
  LastSheet_ = TLastSheet{Name, Sprite.Transparent, Sprite.TransparentColor, &Found->second};
  return Found->second;
}

void TQtDrawBackend::DrawSprite(const TSpriteDraw& Sprite) {
  const QImage& Picture = SheetPicture(Sprite);
  if (Picture.isNull()) {
    Painter().fillRect(Sprite.X, Sprite.Y, Sprite.Width, Sprite.Height, PlaceholderColour);
    return;
  }
  Painter().drawImage(QPoint(Sprite.X, Sprite.Y), Picture, QRect(Sprite.SourceX, Sprite.SourceY, Sprite.Width, Sprite.Height));
}

void TQtDrawBackend::TextOut(int X, int Y, const std::string& Text, const TCanvasState& Canvas) {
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
  EndPainting();
  Back_.swap(Front_);
  BackIsStale_ = true;
  if (Flipped) Flipped();
}
