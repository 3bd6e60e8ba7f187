/*
 * Draws reusable scenery and building pieces with plain pixel strokes. The ground functions build
 * a whole picture from terrain tiles, while the other pieces paint straight into the Pixels they
 * are handed, so a later call covers an earlier one and callers go from back to front: shadow,
 * wall, roof, openings. Planks and bricks lay fill and seams first and the frame last, because
 * their seams run the full width and would cut through it.
 */
#include "building_parts.h"

#include <QPainter>
#include <algorithm>

#include "terrain.h"

namespace art::parts {

namespace {

QImage tiled(int width, int height, QImage (*tile)(int)) {
  QImage ground = canvas(width, height, pal::kGrass);
  QPainter painter(&ground);
  // The variant moves on by one per column and by two per row: the first row shows 0, 1, 2, 3 and
  // the second 2, 3, 0, 1, so a tile differs from the ones beside, above and below it.
  for (int y = 0; y < height; y += kTile)
    for (int x = 0; x < width; x += kTile) painter.drawImage(x, y, tile((x / kTile + 2 * (y / kTile)) % 4));
  return ground;
}

}  // namespace

QImage grassGround(int width, int height) { return tiled(width, height, grassTile); }
QImage waterGround(int width, int height) { return tiled(width, height, waterTile); }

void shadow(const Pixels& p, int x, int y, int w, int h) { p.fill(x + 2, y + 2, w, h, pal::kShadow); }

void emblemBoard(const Pixels& p, int cx, int y, const SpriteRows& emblem) {
  // Four extra pixels give an outline and a cream margin, one pixel each, on both sides: the 11 x
  // 11 cow head gets a 15 x 15 board from cx - 7 to cx + 7.
  const int w = symbols::widthOf(emblem) + 4, h = symbols::heightOf(emblem) + 4;
  const int x = cx - w / 2;
  p.fill(x + 1, y + 1, w, h, pal::kOutline);  // drop shadow keeps the board off the roof
  p.box(x, y, w, h, pal::kCream, pal::kOutline);
  p.sprite(x + 2, y + 2, emblem, symbols::legend());
}

void planks(const Pixels& p, int x, int y, int w, int h, QRgb wood, QRgb seam, bool vertical) {
  p.fill(x, y, w, h, wood);
  if (vertical)
    for (int i = x + 2; i < x + w - 1; i += 3) p.fill(i, y, 1, h, seam);
  else
    for (int j = y + 2; j < y + h - 1; j += 3) p.fill(x, j, w, 1, seam);
  p.frame(x, y, w, h, pal::kOutline);
}

void bricks(const Pixels& p, int x, int y, int w, int h, QRgb brick, QRgb mortar) {
  p.fill(x, y, w, h, brick);
  for (int j = y + 2; j < y + h - 1; j += 3) {
    p.fill(x, j, w, 1, mortar);
    // Joints start 4 pixels in on the first mortar row and 2 on the next, alternating, so the
    // bricks are staggered.
    for (int i = x + ((j - y) / 3 % 2 ? 2 : 4); i < x + w - 1; i += 5) p.dot(i, j + 1, mortar);
  }
  p.frame(x, y, w, h, pal::kOutline);
}

void gableRoof(const Pixels& p, int left, int right, int eaveY, int apexY, QRgb roof, QRgb dark) {
  const double mid = (left + right + 1) / 2.0;
  p.shape({{double(left), double(eaveY + 1)}, {mid, double(apexY)}, {double(right + 1), double(eaveY + 1)}}, roof,
          pal::kOutline);
  for (int y = apexY + 3; y <= eaveY - 1; y += 3) {  // rows of tiles
    const double t = double(y - apexY) / (eaveY + 1 - apexY);
    const int half = int(t * (right + 1 - left) / 2.0);
    p.fill(int(mid) - half + 1, y, 2 * half - 1, 1, dark);
  }
}

void hipRoof(const Pixels& p, int left, int right, int eaveY, int topY, int inset, QRgb roof, QRgb dark) {
  p.shape({{double(left), double(eaveY + 1)}, {double(left + inset), double(topY)}, {double(right + 1 - inset), double(topY)},
           {double(right + 1), double(eaveY + 1)}},
          roof, pal::kOutline);
  for (int y = topY + 2; y <= eaveY - 1; y += 2) {
    const double t = double(y - topY) / (eaveY + 1 - topY);
    // The inset shrinks to nothing towards the eave, so the lines follow both slopes; the extra
    // pixel on either side keeps them off the outline.
    const int l = int(left + inset * (1 - t)) + 1, r = int(right + 1 - inset * (1 - t)) - 1;
    p.fill(l, y, r - l, 1, dark);
  }
}

void window(const Pixels& p, int x, int y, int w, int h, bool lit) {
  p.box(x, y, w, h, lit ? pal::kYellow : pal::kGlass, pal::kOutline);
  if (w >= 4 && h >= 4) {
    p.fill(x + w / 2, y + 1, 1, h - 2, pal::kOutline);
    p.fill(x + 1, y + h / 2, w - 2, 1, pal::kOutline);
  } else if (!lit) {
    p.dot(x + 1, y + 1, pal::kCream);
  }
}

void door(const Pixels& p, int x, int y, int w, int h, QRgb wood) {
  p.box(x, y, w, h, wood, pal::kOutline);
  if (w >= 3) p.dot(x + w - 2, y + h / 2, pal::kGold);
}

void fence(const Pixels& p, int x, int y, int length, bool horizontal) {
  if (horizontal) {
    p.fill(x, y + 1, length, 1, pal::kWoodLight);
    p.fill(x, y + 3, length, 1, pal::kWood);
    for (int i = x; i < x + length; i += 4) p.fill(i, y, 1, 5, pal::kWoodDark);
  } else {
    p.fill(x + 1, y, 1, length, pal::kWoodLight);
    p.fill(x, y, 1, length, pal::kWoodDark);
    for (int j = y; j < y + length; j += 4) p.fill(x - 1, j, 3, 1, pal::kWoodDark);
  }
}

void tree(const Pixels& p, int x, int y, int radius) {
  p.disc(x + 2, y + radius + 2, radius, radius * 0.5, pal::kShadow);
  p.fill(x - 1, y, 3, radius + 2, pal::kWoodDark);
  p.blob(x, y - 1, radius, radius, pal::kGreen, pal::kGreenDark);
  p.disc(x - radius * 0.35, y - 1 - radius * 0.35, radius * 0.4, radius * 0.35, pal::kGrassLight);
}

void bush(const Pixels& p, int x, int y) {
  p.blob(x, y, 3, 2.5, pal::kGreen, pal::kGreenDark);
  p.dot(x - 1, y - 1, pal::kGrassLight);
}

void flowers(const Pixels& p, int x, int y, int w, int h, Rng& rng) {
  const QRgb colours[] = {pal::kRed, pal::kYellow, pal::kPink, pal::kPurple, pal::kCream};
  for (int i = 0; i < w * h / 16; ++i) p.dot(x + rng.below(w), y + rng.below(h), colours[rng.below(5)]);
}

void smoke(const Pixels& p, int x, int y) {
  p.blob(x, y, 2.5, 2, pal::kSilver, pal::kGrey);
  p.blob(x + 2, y - 4, 3, 2.5, pal::kSilver, pal::kGrey);
  p.blob(x + 5, y - 8, 3.5, 2.5, pal::kSilver, pal::kGrey);
}

void hayBale(const Pixels& p, int x, int y) {
  p.blob(x, y, 4, 3, pal::kThatch, pal::kThatchDark);
  p.line(x - 2, y, x + 2, y, pal::kThatchDark);
}

void path(const Pixels& p, int x, int y, int w, int h) {
  p.fill(x, y, w, h, pal::kSand);
  // The column comes from the row number, so the grains look scattered yet repeat exactly; max
  // keeps a zero width from dividing by zero.
  for (int j = y; j < y + h; j += 3) p.dot(x + (j * 7) % std::max(1, w), j, pal::kSandDark);
}

}  // namespace art::parts
