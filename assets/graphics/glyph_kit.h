#pragma once
// Motifs that the button pictures are composed of. All glyphs are drawn on the key colour,
// which the buttons drop (the bottom-left pixel tells which colour that is).
#include "farm_symbols.h"
#include "paint_kit.h"
#include "pictures.h"

namespace art::glyph {

constexpr int kMenuSize = 32;   // main-menu buttons
constexpr int kToolSize = 22;   // toolbar
constexpr int kPanelSize = 21;  // side panel

enum class Dir { kUp, kDown, kLeft, kRight };

QImage blank(int size);
NamedPicture named(const QString& name, const QImage& image);  // into Bmp/Menu/

void arrow(const Pixels& p, int x, int y, Dir dir, int length, QRgb fill);  // x, y: the tip
void plus(const Pixels& p, int cx, int cy, QRgb fill = pal::kGreen);
void minus(const Pixels& p, int cx, int cy, QRgb fill = pal::kRed);
void cross(const Pixels& p, int cx, int cy, int half, QRgb fill = pal::kRed);
void check(const Pixels& p, int x, int y);
void coin(const Pixels& p, double cx, double cy, double r);
void coinStack(const Pixels& p, int x, int bottom, int count);
void heart(const Pixels& p, int x, int y, QRgb fill = pal::kRed);
void brokenHeart(const Pixels& p, int x, int y);
void ring(const Pixels& p, double cx, double cy, double r);
void gift(const Pixels& p, int x, int y, int w, int h, QRgb paper, QRgb ribbon);
void cake(const Pixels& p, int tiers);
void person(const Pixels& p, int x, int y, QRgb shirt, QRgb hair);  // bust, 11 x 14 from x, y
void hat(const Pixels& p, int x, int y, QRgb colour);                // over a person's head at x, y
void childFace(const Pixels& p, int x, int y, QRgb hair, bool girl);  // 13 x 13
void womanFace(const Pixels& p, int x, int y, QRgb hair, QRgb ribbon, bool curls);
void house(const Pixels& p, int x, int y, int w, int h, QRgb wall, QRgb roof);
void field(const Pixels& p, int x, int y, int w, int h);
void page(const Pixels& p, int x, int y, int w, int h);
void flame(const Pixels& p, int x, int y);
void circleSign(const Pixels& p, double cx, double cy, double r, QRgb fill);
void letter(QImage& image, const QRect& box, const QString& text, int pixelSize, QRgb colour, bool serif = false);
void exitDoor(const Pixels& p, int size);

// Checks shared by all button pictures: size, key colour at the bottom-left, some content, no two alike.
QStringList checkGlyphSet(const Pictures& glyphs);

}  // namespace art::glyph

namespace art {

// The side panel's pictures, by tab group.
Pictures drawFarmPanelGlyphs();
Pictures drawFamilyPanelGlyphs();
Pictures drawMoneyPanelGlyphs();

}  // namespace art
