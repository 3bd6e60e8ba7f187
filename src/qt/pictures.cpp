#include "qt/pictures.h"

#include <QString>

#include "platform/file_error.h"
#include "platform/files.h"

QImage ReadGamePicture(const std::string& GamePath) {
  if (!FileExists(GamePath)) ThrowFileError(GamePath, "Soubor nenalezen");
  QImage Picture(QString::fromStdString(ResolvePath(GamePath).string()));
  if (Picture.isNull()) ThrowFileError(GamePath, "Obrázek nelze přečíst");
  return Picture;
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

QPixmap ReadGlyph(const std::string& GamePath) {
  const QImage Picture = ReadGamePicture(GamePath);
  return QPixmap::fromImage(WithTransparentColour(Picture, Picture.pixel(0, Picture.height() - 1)));
}

QPixmap DimmedGlyph(const QPixmap& Glyph) {
  constexpr int Opacity = 90;  // of 255
  QImage Picture = Glyph.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int Y = 0; Y < Picture.height(); ++Y) {
    auto* Line = reinterpret_cast<QRgb*>(Picture.scanLine(Y));
    for (int X = 0; X < Picture.width(); ++X) {
      const int Grey = qGray(Line[X]);
      Line[X] = qRgba(Grey, Grey, Grey, qAlpha(Line[X]) * Opacity / 255);
    }
  }
  return QPixmap::fromImage(Picture);
}
