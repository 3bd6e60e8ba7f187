/*
 * Loads pictures and glyphs without throwing: a failed load travels on as a null image or pixmap
 * for the caller to test. Nothing is cached, so each call reads the file again.
 */
#include "qt/qt_pictures.h"

#include "platform/files.h"

#include <QString>

QImage LoadGamePicture(const std::string& GamePath) {
  if (GamePath.empty()) return {};
  return QImage(QString::fromStdString(ResolvePath(GamePath).string()));
}

QImage WithTransparentColour(const QImage& Picture, QRgb Colour) {
  QImage Result = Picture.convertToFormat(QImage::Format_ARGB32);
  const QRgb Key = Colour | 0xFF000000u;
  for (int Y = 0; Y < Result.height(); ++Y) {
    auto* Line = reinterpret_cast<QRgb*>(Result.scanLine(Y));
    for (int X = 0; X < Result.width(); ++X)
      if ((Line[X] | 0xFF000000u) == Key) Line[X] = 0;
  }
  return Result;
}

QPixmap LoadGlyph(const std::string& GamePath) {
  const QImage Picture = LoadGamePicture(GamePath);
  // Must come before the corner pixel is read, as a null image has height 0 and so no row to read
  // from.
  if (Picture.isNull()) return {};
  return QPixmap::fromImage(WithTransparentColour(Picture, Picture.pixel(0, Picture.height() - 1)));
}
