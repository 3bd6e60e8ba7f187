/*
 * Reads pictures by game path, through a cache for those asked for repeatedly, and makes the
 * transparent and dimmed forms that buttons need. Each read first resolves the path and takes the
 * file's stamp, so a missing file throws even if its picture was cached earlier. The caches live
 * in static variables inside their functions and are never emptied.
 */
#include "qt/pictures.h"

#include <sys/stat.h>

#include <QString>
#include <map>
#include <utility>

#include "platform/file_error.h"
#include "platform/file_stamp.h"
#include "platform/files.h"

namespace {

// The real path of a game path that names a regular file, with its stamp; throws when none does.
std::pair<std::string, TFileStamp> StampedFile(const std::string& GamePath) {
  std::string Path = ResolvePath(GamePath).string();
  struct stat Info {};
  // The error names the game path, which the caller knows, and not the resolved one. A directory
  // counts as missing too.
  if (::stat(Path.c_str(), &Info) != 0 || !S_ISREG(Info.st_mode)) ThrowFileError(GamePath, "Soubor nenalezen");
  return {std::move(Path), TFileStamp::Of(Info)};
}

QImage DecodePicture(const std::string& GamePath, const std::string& Path) {
  QImage Picture(QString::fromStdString(Path));
  if (Picture.isNull()) ThrowFileError(GamePath, "Obrázek nelze přečíst");
  return Picture;
}

// Decoded pictures by real path: rebuilds ask for the same button pictures and portraits again
// and again. A file changed on disk has another stamp and is decoded anew.
class TPictureCache {
 public:
  template <class TDecode>
  QImage Get(const std::string& GamePath, TDecode Decode) {
    // The stamp is taken before decoding. If the file changes in between, the entry holds the
    // older stamp, and the next call decodes again.
    const auto [Path, Stamp] = StampedFile(GamePath);
    auto Found = Entries_.find(Path);
    if (Found != Entries_.end() && Found->second.first == Stamp) return Found->second.second;
    // A decoder that throws leaves the map as it was, so a failure is not remembered and the next
    // call tries again.
    QImage Picture = Decode(Path);
    Entries_.insert_or_assign(Path, std::make_pair(Stamp, Picture));
    return Picture;
  }

 private:
  std::map<std::string, std::pair<TFileStamp, QImage>> Entries_;
};

}  // namespace

QImage ReadGamePicture(const std::string& GamePath) { return DecodePicture(GamePath, StampedFile(GamePath).first); }

QImage ReadShownPicture(const std::string& GamePath) {
  static TPictureCache Cache;
  return Cache.Get(GamePath, [&](const std::string& Path) { return DecodePicture(GamePath, Path); });
}

QImage WithTransparentColour(const QImage& Picture, QRgb Colour) {
  QImage Result = Picture.convertToFormat(QImage::Format_ARGB32);
  // Alpha is forced to full on both sides, so only red, green and blue count: 0x00FF00FF and
  // 0xFFFF00FF match.
  const QRgb Key = Colour | 0xFF000000u;
  for (int Y = 0; Y < Result.height(); ++Y) {
    auto* Line = reinterpret_cast<QRgb*>(Result.scanLine(Y));
    for (int X = 0; X < Result.width(); ++X)
      if ((Line[X] | 0xFF000000u) == Key) Line[X] = 0;
  }
  return Result;
}

QImage ReadGlyphImage(const std::string& GamePath) {
  // A cache apart from that of ReadShownPicture, because the same path stands here for the picture
  // with its background already cleared.
  static TPictureCache Cache;
  return Cache.Get(GamePath, [&](const std::string& Path) {
    const QImage Picture = DecodePicture(GamePath, Path);
    return WithTransparentColour(Picture, Picture.pixel(0, Picture.height() - 1));
  });
}

QPixmap ReadGlyph(const std::string& GamePath) { return QPixmap::fromImage(ReadGlyphImage(GamePath)); }

QPixmap DimmedGlyph(const QPixmap& Glyph) {
  constexpr int Opacity = 90;  // of 255
  QImage Picture = Glyph.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int Y = 0; Y < Picture.height(); ++Y) {
    auto* Line = reinterpret_cast<QRgb*>(Picture.scanLine(Y));
    for (int X = 0; X < Picture.width(); ++X) {
      const int Grey = qGray(Line[X]);
      // The old alpha is scaled, not replaced: an opaque pixel gets 255 * 90 / 255 = 90, and a
      // transparent one stays at 0.
      Line[X] = qRgba(Grey, Grey, Grey, qAlpha(Line[X]) * Opacity / 255);
    }
  }
  return QPixmap::fromImage(Picture);
}
