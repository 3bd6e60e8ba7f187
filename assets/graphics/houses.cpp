// The player's house for living standard 0..10: from a patched shack to a castle. Pure white
// around it is the sheet's transparent colour, so the drawing itself never uses it.
#include <QPainter>

#include "building_parts.h"
#include "pictures.h"

namespace art {

namespace {

using namespace parts;
constexpr int kCell = 96;
// The switch in drawHouseSheet needs a case for each level below this; a level without one would
// leave a blank white cell.
constexpr int kLevels = 11;
constexpr int kGround = 90;  // the house stands on this line

// A patch of the terrain's own grass, so the yard melts into the plot around it.
void lawn(QImage& cell, double cx, double cy, double rx, double ry) {
  // Grass is made for the whole cell and copied pixel by pixel to the same place, so overlapping
  // patches join without a seam. A patch replaces what is already there, so it has to come before
  // the things standing on it.
  const QImage grass = grassGround(kCell, kCell);
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      // Half a pixel is added to test pixel centres: for cx = 48 and rx = 30 the middle row runs
      // from x = 18 (-0.98) to 77, while 17 gives -1.02 and stays out.
      const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
      if (nx * nx + ny * ny <= 1) cell.setPixel(x, y, grass.pixel(x, y));
    }
}

// The cap juts out one pixel on both sides. Callers draw the roof afterwards and let it hide the
// chimney's foot.
void chimney(const Pixels& p, int x, int y, int h) {
  p.box(x, y, 5, h, pal::kBrick, pal::kOutline);
  p.fill(x - 1, y, 7, 2, pal::kBrickDark);
  p.frame(x - 1, y, 7, 2, pal::kOutline);
}

void battlements(const Pixels& p, int x, int y, int w) {
  // A merlon is drawn if its 3 pixels still fit. Widths of a multiple of 5 plus 3 end flush: the
  // castle's 68 gives 14 of them from x = 14, the last on 79 to 81, where the wall ends.
  for (int i = x; i + 3 <= x + w; i += 5) p.box(i, y - 3, 3, 4, pal::kStone, pal::kOutline);
}

// Needs 24 free rows above top for the flag pole: with top = 40 the roof peaks at row 24 and the
// pole starts at 16.
void tower(const Pixels& p, int x, int w, int top, QRgb roof) {
  p.box(x, top, w, kGround - top, pal::kStone, pal::kOutline);
  for (int y = top + 4; y < kGround - 2; y += 5) p.fill(x + 1, y, w - 2, 1, pal::kStoneDark);
  p.shape({{x - 2.0, double(top + 1)}, {x + w / 2.0, top - 16.0}, {x + w + 2.0, double(top + 1)}}, roof, pal::kOutline);
  p.fill(x + w / 2, top - 24, 1, 9, pal::kOutline);  // flag pole and pennant
  p.shape({{x + w / 2.0 + 1, top - 24.0}, {x + w / 2.0 + 8, top - 21.0}, {x + w / 2.0 + 1, top - 18.0}}, pal::kRed, pal::kRedDark);
  window(p, x + w / 2 - 2, top + 8, 4, 6, true);
}

void shack(QImage& cell, const Pixels& p) {
  lawn(cell, 48, 84, 30, 8);
  shadow(p, 28, 62, 40, 28);
  p.shape({{28, 90}, {29, 66}, {66, 63}, {68, 90}}, 0xff8a7a64, pal::kOutline);
  for (int x = 32; x < 66; x += 4) p.line(x, 66, x + 1, 89, 0xff6a5a48);
  p.shape({{24, 68}, {70, 58}, {72, 63}, {25, 73}}, 0xff9a5a3a, pal::kOutline);  // rusty tin
  p.box(40, 62, 10, 6, 0xff6a7078, pal::kOutline);                              // patch
  p.box(36, 72, 8, 6, pal::kOutline, pal::kOutline);                            // broken window
  p.line(37, 73, 42, 77, pal::kGlassDark);
  p.box(50, 72, 10, 18, 0xff5a4a3a, pal::kOutline);
  p.box(62, 50, 3, 12, pal::kGreyDark, pal::kOutline);  // stovepipe
  smoke(p, 63, 47);
}

void hut(QImage& cell, const Pixels& p) {
  lawn(cell, 48, 84, 32, 9);
  shadow(p, 26, 66, 44, 24);
  planks(p, 26, 66, 44, 24, pal::kWood, pal::kWoodDark, true);
  gableRoof(p, 22, 73, 66, 44, pal::kThatch, pal::kThatchDark);
  window(p, 32, 72, 9, 8);
  door(p, 52, 72, 10, 18);
}

void cabin(QImage& cell, const Pixels& p) {
  lawn(cell, 48, 84, 36, 9);
  shadow(p, 22, 64, 52, 26);
  p.fill(22, 64, 52, 26, pal::kWood);
  for (int y = 64; y < 90; y += 4) {  // round logs with their ends showing
    p.fill(22, y + 3, 52, 1, pal::kWoodDark);
    p.blob(21, y + 2, 2, 2, pal::kWoodLight, pal::kOutline);
    p.blob(75, y + 2, 2, 2, pal::kWoodLight, pal::kOutline);
  }
  p.frame(22, 64, 52, 26, pal::kOutline);
  gableRoof(p, 18, 77, 64, 40, pal::kWoodDark, 0xff583820);
  p.box(62, 42, 6, 16, pal::kStone, pal::kOutline);
  window(p, 28, 70, 9, 8);
  window(p, 60, 70, 9, 8);
  door(p, 43, 70, 10, 20);
}

void whitewashed(QImage& cell, const Pixels& p, QRgb roof, QRgb roofDark, int windows, bool tiled) {
  lawn(cell, 48, 84, 42, 10);
  shadow(p, 20, 62, 56, 28);
  p.box(20, 62, 56, 28, pal::kPlaster, pal::kOutline);
  p.fill(21, 86, 54, 3, pal::kStone);
  if (tiled) {
    // Both chimneys reach below the roof line and are drawn first, so the roof covers the foot.
    // The hip roof starts at row 40, which leaves rows 36 to 39 of this one showing.
    chimney(p, 60, 36, 20);
    hipRoof(p, 16, 79, 62, 40, 8, roof, roofDark);
  } else {
    chimney(p, 60, 38, 16);
    gableRoof(p, 16, 79, 62, 36, roof, roofDark);
  }
  const int span = 52 / (windows + 1);
  for (int i = 1; i <= windows; ++i) {
    const int x = 20 + i * span - (i == (windows + 1) / 2 ? 14 : 4);
    window(p, x, 68, 8, 9);
    p.fill(x - 3, 68, 2, 9, pal::kGreen);
    p.fill(x + 9, 68, 2, 9, pal::kGreen);
  }
  door(p, 44, 72, 9, 18, pal::kGreenDark);
  // These two patches for the fences come late but miss the house: they cover columns 0 to 19 and
  // 76 to 95, and the walls stand on 20 to 75.
  lawn(cell, 10, 87, 10, 5);
  lawn(cell, 86, 87, 10, 5);
  fence(p, 2, 85, 16, true);
  fence(p, 78, 85, 16, true);
  // The seed depends on the window count alone, 42 for level 3 and 43 for level 4, so the flowers
  // come out the same on each run.
  Rng rng(40 + windows);
  flowers(p, 22, 88, 20, 2, rng);
}

void brickHouse(QImage& cell, const Pixels& p) {
  lawn(cell, 48, 84, 44, 10);
  shadow(p, 16, 60, 64, 30);
  bricks(p, 16, 60, 64, 30, pal::kBrick, pal::kBrickDark);
  chimney(p, 64, 32, 22);
  hipRoof(p, 12, 83, 60, 36, 10, pal::kTile, pal::kTileDark);
  for (int x : {22, 34, 62}) window(p, x, 66, 9, 10);
  p.box(47, 70, 12, 20, pal::kWoodDark, pal::kOutline);
  p.fill(46, 68, 14, 2, pal::kStone);
  p.fill(44, 89, 18, 1, pal::kStone);
  path(p, 48, 90, 10, 6);
  for (int x : {8, 88}) bush(p, x, 86);
}

void twoStorey(QImage& cell, const Pixels& p, QRgb wall, QRgb roof, QRgb roofDark, bool balcony) {
  lawn(cell, 48, 82, 46, 12);
  shadow(p, 18, 46, 60, 44);
  p.box(18, 46, 60, 44, wall, pal::kOutline);
  p.fill(19, 67, 58, 1, pal::kPlasterDark);
  chimney(p, 62, 18, 22);
  hipRoof(p, 14, 81, 46, 22, 12, roof, roofDark);
  for (int row = 0; row < 2; ++row)
    for (int x : {24, 44, 64}) {
      // The middle place on the ground floor belongs to the door, which covers columns 43 to 53.
      if (row == 1 && x == 44) continue;
      window(p, x, 51 + row * 21, 9, 11, row == 0 && x == 64);
    }
  if (balcony) {
    // Slab and railing come after the windows, so the bars pass in front of the upper middle one
    // (rows 51 to 61).
    p.box(40, 62, 17, 2, pal::kWoodDark, pal::kOutline);
    for (int x = 41; x < 56; x += 3) p.fill(x, 58, 1, 4, pal::kOutline);
    p.fill(40, 58, 17, 1, pal::kOutline);
  }
  door(p, 43, 72, 11, 18);
}

void withGarage(QImage& cell, const Pixels& p) {
  twoStorey(cell, p, 0xffe8d49c, pal::kSlate, pal::kSlateDark, false);
  // The house ends at column 77, which leaves 78 to 95 for the garage and its shadow; the shadow's
  // 2 pixel offset takes it exactly to the last column.
  shadow(p, 78, 66, 16, 24);
  p.box(78, 66, 16, 24, 0xffe8d49c, pal::kOutline);
  p.box(80, 72, 12, 18, pal::kMetal, pal::kOutline);
  for (int y = 74; y < 90; y += 3) p.fill(81, y, 10, 1, pal::kMetalDark);
  p.fill(77, 64, 18, 3, pal::kSlate);
  p.frame(77, 64, 18, 3, pal::kOutline);
  for (int x : {6, 12}) tree(p, x, 74, 6);
}

void villa(QImage& cell, const Pixels& p) {
  lawn(cell, 48, 82, 47, 13);
  shadow(p, 10, 44, 76, 46);
  p.box(10, 44, 76, 46, pal::kCream, pal::kOutline);
  hipRoof(p, 6, 89, 44, 22, 14, pal::kSlate, pal::kSlateDark);
  p.shape({{34, 46}, {48, 34}, {62, 46}}, pal::kPlaster, pal::kOutline);  // pediment over the portico
  for (int x = 36; x <= 58; x += 7) {
    p.box(x, 46, 4, 44, pal::kPlaster, pal::kOutline);
    p.fill(x + 1, 47, 1, 42, pal::kPlasterDark);
  }
  for (int row = 0; row < 2; ++row)
    for (int x : {15, 25, 66, 76}) window(p, x, 50 + row * 20, 6, 11, row == 1 && x == 25);
  door(p, 44, 70, 9, 20, pal::kWoodDark);
  // Eight bushes; the steps at 34, 42, 50 and 58 are left out to keep the portico and the door
  // free.
  for (int x = 2; x < 94; x += 8)
    if (x < 34 || x > 60) bush(p, x + 3, 91);
}

void mansion(QImage& cell, const Pixels& p) {
  lawn(cell, 48, 80, 47, 15);
  for (int side : {0, 1}) {  // two wings
    const int x = side ? 70 : 2;
    shadow(p, x, 56, 24, 34);
    p.box(x, 56, 24, 34, pal::kPlaster, pal::kOutline);
    hipRoof(p, x - 2, x + 25, 56, 44, 6, pal::kSlate, pal::kSlateDark);
    for (int row = 0; row < 2; ++row)
      for (int wx = x + 4; wx < x + 22; wx += 9) window(p, wx, 61 + row * 14, 6, 9, row == 0 && side == 1);
  }
  // The middle block follows the wings because it overlaps their inner edges by two columns (24,
  // 25 and 70, 71) and has to lie on top.
  shadow(p, 24, 32, 48, 58);
  p.box(24, 32, 48, 58, pal::kCream, pal::kOutline);
  hipRoof(p, 22, 73, 32, 14, 10, pal::kSlate, pal::kSlateDark);
  p.blob(48, 14, 7, 6, pal::kGreen, pal::kOutline);  // copper cupola
  p.fill(48, 4, 1, 5, pal::kGold);
  p.blob(48, 24, 4, 4, pal::kCream, pal::kOutline);  // clock
  p.line(48, 22, 48, 24, pal::kOutline);
  p.line(48, 24, 50, 24, pal::kOutline);
  for (int row = 0; row < 3; ++row)
    for (int x : {28, 40, 52, 62}) {
      if (row == 2 && (x == 40 || x == 52)) continue;
      window(p, x, 36 + row * 17, 6, 10, row == 1 && x == 28);
    }
  door(p, 42, 72, 12, 18, pal::kWoodDark);
  p.shape({{38, 72}, {48, 66}, {58, 72}}, pal::kPlaster, pal::kOutline);
  p.blob(48, 93, 8, 3, pal::kStone, pal::kOutline);  // fountain
  p.disc(48, 93, 6, 1.8, pal::kWater);
}

void castle(QImage& cell, const Pixels& p) {
  lawn(cell, 48, 80, 47, 15);
  shadow(p, 4, 30, 88, 60);
  p.box(14, 50, 68, 40, pal::kStone, pal::kOutline);  // curtain wall
  for (int y = 54; y < 88; y += 5) p.fill(15, y, 66, 1, pal::kStoneDark);
  battlements(p, 14, 50, 68);
  // The keep comes after the curtain wall and its battlements to cover the ones in its way, and
  // the towers after both to hide the wall's ends.
  p.box(34, 28, 28, 24, pal::kStone, pal::kOutline);  // keep
  battlements(p, 34, 28, 28);
  window(p, 40, 34, 5, 8, true);
  window(p, 51, 34, 5, 8, true);
  p.fill(47, 10, 1, 15, pal::kOutline);
  p.shape({{48, 10}, {60, 14}, {48, 18}}, pal::kBlue, pal::kBlueDark);  // the family banner
  p.dot(51, 14, pal::kGold);
  tower(p, 4, 14, 40, pal::kTile);
  tower(p, 78, 14, 40, pal::kTile);
  p.shape({{40, 90}, {40, 72}, {48, 64}, {56, 72}, {56, 90}}, pal::kWoodDark, pal::kOutline);  // gate
  for (int x = 42; x < 56; x += 3) p.fill(x, 70, 1, 19, pal::kOutline);
  for (int x : {24, 66}) window(p, x, 62, 5, 8);
}

}  // namespace

QImage drawHouseSheet() {
  QImage sheet = canvas(kLevels * kCell, kCell, pal::kPureWhite);
  for (int level = 0; level < kLevels; ++level) {
    // A level gets a picture of its own before it is placed in the sheet, so drawings count from 0
    // to 95 whatever the level, and a stroke over the edge can't reach the neighbour.
    QImage cell = canvas(kCell, kCell, pal::kPureWhite);
    Pixels p(cell);
    switch (level) {
      case 0: shack(cell, p); break;
      case 1: hut(cell, p); break;
      case 2: cabin(cell, p); break;
      case 3: whitewashed(cell, p, pal::kThatch, pal::kThatchDark, 2, false); break;
      case 4: whitewashed(cell, p, pal::kTile, pal::kTileDark, 3, true); break;
      case 5: brickHouse(cell, p); break;
      case 6: twoStorey(cell, p, 0xfff0e0a8, pal::kTile, pal::kTileDark, true); break;
      case 7: withGarage(cell, p); break;
      case 8: villa(cell, p); break;
      case 9: mansion(cell, p); break;
      case 10: castle(cell, p); break;
    }
    placeCell(sheet, level, cell);
  }
  return sheet;
}

// Gathers one line per faulty level instead of stopping at the first, so a single run shows them
// together; an empty list means that no enclosed white was found.
QStringList checkHouseSheet(const QImage& sheet) {
  QStringList faults;
  for (int level = 0; level < kLevels; ++level) {
    const int enclosed = countEnclosed(sheet, QRect(level * kCell, 0, kCell, kCell), pal::kPureWhite);
    if (enclosed > 0)
      faults << QString("Dum %1: %2 pure white pixels inside the house would show the ground through it")
                    .arg(level).arg(enclosed);
  }
  return faults;
}

}  // namespace art
