#pragma once
// Pictures read from the game's files (bitmaps and JPEG images through QImage's plugins).
#include <QImage>
#include <QPixmap>
#include <QRgb>
#include <string>

// The picture of a game path ("Animace\Logo1.jpg"); throws EInOutError when it is missing or
// does not decode.
QImage ReadGamePicture(const std::string& GamePath);
// The same for pictures shown again and again (portraits): decoded once per file as it is on
// disk, again when the file has changed.
QImage ReadShownPicture(const std::string& GamePath);

// A copy in which every pixel of Colour is fully transparent.
QImage WithTransparentColour(const QImage& Picture, QRgb Colour);

// A button glyph ("Bmp\Menu\tool_konec.bmp"): its bottom-left pixel's colour is the transparent
// one, as glyph bitmaps are drawn. Decoded once per file as it is on disk, like
// ReadShownPicture (the same image, same cacheKey, until the file changes); throws as
// ReadGamePicture.
QImage ReadGlyphImage(const std::string& GamePath);
QPixmap ReadGlyph(const std::string& GamePath);

// How a glyph looks on a switched-off button: grey and faint, so that on the black toolbar too it
// cannot pass for an enabled one.
QPixmap DimmedGlyph(const QPixmap& Glyph);
