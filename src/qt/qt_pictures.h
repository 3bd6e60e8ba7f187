#pragma once
// Pictures read from the game's files (bitmaps and JPEG images through QImage's plugins).
#include <QImage>
#include <QPixmap>
#include <QRgb>
#include <string>

// The picture of a game path ("Bmp\Menu\Konec.bmp"); a null image when missing or undecodable.
QImage LoadGamePicture(const std::string& GamePath);

// A copy in which every pixel of Colour is fully transparent.
QImage WithTransparentColour(const QImage& Picture, QRgb Colour);

// A button glyph: its bottom-left pixel's colour is the transparent one, as glyph bitmaps are drawn.
// A null pixmap when the file is missing or undecodable.
QPixmap LoadGlyph(const std::string& GamePath);
