// Each kind has its own silhouette and colours, and carries its emblem on a board up top.
#include <QPainter>

#include "building_parts.h"
#include "buildings.h"
#include "pictures.h"
#include "terrain.h"

namespace art {

namespace {

using namespace parts;

// Painted back to front: shadow, silhouette, then details, since each call covers what lies
// beneath it. The emblem board comes last so that nothing hides it, and the other designs end with
// their board too.
void cowBarn(const Pixels& p) {
  shadow(p, 2, 12, 28, 17);
  p.shape({{2, 29}, {2, 15}, {7, 9}, {16, 6}, {25, 9}, {30, 15}, {30, 29}}, pal::kBarnRed, pal::kOutline);
  // The boards run across the whole front; the door painted afterwards covers the ones at x = 11,
  // 14, 17 and 20, so it has to stay below this loop.
  for (int x = 5; x < 29; x += 3) p.line(x, 14, x, 27, pal::kBarnRedDark);
  p.line(2, 15, 7, 9, pal::kSlate);
  p.line(25, 9, 30, 15, pal::kSlate);
  p.box(10, 18, 12, 11, pal::kBarnRedDark, pal::kCream);
  p.line(11, 19, 20, 27, pal::kCream);
  p.line(20, 19, 11, 27, pal::kCream);
  p.fill(16, 18, 1, 11, pal::kCream);
  emblemBoard(p, 16, 1, symbols::cowHead());
}

void goatBarn(const Pixels& p) {
  shadow(p, 2, 15, 19, 14);
  planks(p, 2, 16, 18, 13, pal::kWood, pal::kWoodDark, false);
  p.shape({{0, 17}, {4, 11}, {18, 11}, {22, 17}}, pal::kThatch, pal::kOutline);
  // x % 3 scatters the straw marks over three rows: x = 3, 5, 7 gives y = 14, 16, 15, and then the
  // pattern repeats.
  for (int x = 3; x < 20; x += 2) p.dot(x, 14 + x % 3, pal::kThatchDark);
  door(p, 8, 21, 6, 8);
  fence(p, 21, 19, 11, true);
  fence(p, 21, 26, 11, true);
  fence(p, 30, 19, 9, false);
  p.sprite(23, 21, symbols::yardAnimal(1), symbols::legend());
  emblemBoard(p, 11, 0, symbols::goatHead());
}

void pigBarn(const Pixels& p) {
  // The mud goes down before the house because the two overlap: it reaches left to about x = 15,
  // while the wall extends to x = 21 and must stand in front.
  p.blob(23, 27, 8, 3.5, pal::kMud, 0xff5e4228);
  p.dot(20, 26, 0xff5e4228);
  shadow(p, 2, 16, 21, 11);
  p.box(2, 18, 20, 9, pal::kStone, pal::kOutline);
  // Scatters twelve marks without a random generator. The multipliers give twelve different
  // columns, and the remainders keep x in 3..20 and y in 19..25, just inside the wall's outline; i
  // = 1 lands on (10, 24).
  for (int i = 0; i < 12; ++i) p.dot(3 + (i * 7) % 18, 19 + (i * 5) % 7, pal::kStoneDark);
  hipRoof(p, 0, 23, 18, 13, 3, pal::kTile, pal::kTileDark);
  door(p, 5, 21, 5, 6);
  window(p, 14, 20, 5, 3);
  p.sprite(20, 22, symbols::yardAnimal(2), symbols::legend());
  emblemBoard(p, 16, 0, symbols::pigHead());
}

void gooseHouse(const Pixels& p) {
  p.blob(24, 25, 7, 4.5, pal::kWater, pal::kSand);
  p.line(21, 24, 24, 24, pal::kWaterLight);
  shadow(p, 2, 15, 16, 13);
  planks(p, 2, 17, 15, 11, 0xff5a86c0, 0xff44699c, true);
  gableRoof(p, 0, 18, 17, 10, pal::kTile, pal::kTileDark);
  p.box(7, 21, 5, 7, pal::kWoodDark, pal::kOutline);
  p.fill(6, 28, 7, 1, pal::kWood);  // ramp
  p.sprite(21, 20, symbols::yardAnimal(3), symbols::legend());
  emblemBoard(p, 20, 0, symbols::goose());
}

void henHouse(const Pixels& p) {
  shadow(p, 5, 17, 20, 12);
  // The stilts start on row 25, which is also the bottom row of the planks, so painting the planks
  // afterwards hides the joint.
  for (int x : {7, 21}) p.fill(x, 25, 2, 5, pal::kWoodDark);  // stilts
  planks(p, 5, 16, 20, 10, 0xffe8c040, 0xffc09a28, true);
  gableRoof(p, 3, 26, 16, 10, pal::kTile, pal::kTileDark);
  p.box(12, 19, 5, 5, pal::kOutline, pal::kOutline);
  // Two parallel lines one pixel apart make the ramp two pixels wide; it starts on row 24, right
  // below the opening.
  p.line(13, 24, 10, 30, pal::kWood);  // ramp
  p.line(14, 24, 11, 30, pal::kWood);
  p.sprite(23, 25, symbols::yardAnimal(4), symbols::legend());
  p.sprite(1, 25, symbols::yardAnimal(4), symbols::legend());
  emblemBoard(p, 16, 0, symbols::hen());
}

void rabbitHutch(const Pixels& p) {
  shadow(p, 3, 17, 26, 10);
  for (int x : {4, 27}) p.fill(x, 25, 2, 5, pal::kWoodDark);
  planks(p, 3, 16, 26, 10, pal::kWoodLight, pal::kWood, false);
  p.fill(2, 14, 28, 3, pal::kWoodDark);
  p.frame(2, 14, 28, 3, pal::kOutline);
  for (int hutch = 0; hutch < 2; ++hutch) {  // two wire-mesh fronts
    // The fronts start at x = 5 and x = 17. Each is 10 wide, which leaves a two-pixel post between
    // them and keeps both within the wall.
    const int x = 5 + hutch * 12;
    p.box(x, 18, 10, 6, pal::kOutline, pal::kOutline);
    // Bars stand on every second inner column, x + 1 to x + 7, and on rows 19 to 22, so the dark
    // frame around the mesh stays visible.
    for (int i = 1; i < 9; i += 2) p.fill(x + i, 19, 1, 4, pal::kSilver);
    p.fill(x + 1, 20, 8, 1, pal::kSilver);
  }
  p.sprite(13, 25, symbols::yardAnimal(5), symbols::legend());
  emblemBoard(p, 16, 0, symbols::rabbit());
}

void powerStation(const Pixels& p) {
  shadow(p, 2, 14, 20, 15);
  p.box(2, 15, 19, 14, pal::kMetal, pal::kOutline);
  p.fill(3, 16, 17, 2, pal::kMetalDark);
  for (int x = 4; x < 19; x += 5) window(p, x, 20, 3, 3, true);
  p.box(8, 24, 6, 5, pal::kGreyDark, pal::kOutline);
  shadow(p, 23, 6, 5, 23);
  p.box(23, 6, 5, 23, pal::kCream, pal::kOutline);  // striped chimney
  for (int y = 7; y < 28; y += 5) p.fill(24, y, 3, 2, pal::kRed);
  smoke(p, 25, 3);
  emblemBoard(p, 11, 0, symbols::bolt());
}

// There is no ground shadow here: standsOnWater() puts this design on a water tile, and the piles
// carry the deck.
void waterworks(const Pixels& p) {
  for (int x : {5, 13, 21}) p.fill(x, 24, 2, 7, pal::kWoodDark);  // piles in the water
  p.line(3, 30, 27, 30, pal::kFoam);
  p.box(2, 22, 25, 3, pal::kWood, pal::kOutline);  // deck
  p.box(4, 13, 16, 10, pal::kBrick, pal::kOutline);
  bricks(p, 4, 13, 16, 10, pal::kBrick, pal::kBrickDark);
  hipRoof(p, 3, 20, 13, 9, 2, pal::kSlate, pal::kSlateDark);
  window(p, 7, 16, 4, 4);
  door(p, 13, 16, 4, 7);
  p.box(21, 14, 4, 9, pal::kMetal, pal::kOutline);  // intake pipe
  p.box(20, 12, 9, 3, pal::kMetal, pal::kOutline);
  emblemBoard(p, 24, 0, symbols::drop());
}

void vetStation(const Pixels& p) {
  shadow(p, 2, 14, 28, 15);
  p.box(2, 15, 28, 14, pal::kCream, pal::kOutline);
  p.fill(3, 16, 26, 2, pal::kRed);
  // The flat roof covers the wall's top row and overhangs it by one pixel on either side.
  p.fill(1, 13, 30, 3, pal::kGreyDark);
  p.frame(1, 13, 30, 3, pal::kOutline);
  window(p, 4, 20, 5, 4);
  window(p, 23, 20, 5, 4);
  door(p, 13, 21, 6, 8, pal::kGlassDark);
  p.box(26, 9, 3, 5, pal::kGreyDark, pal::kOutline);
  emblemBoard(p, 16, 0, symbols::redCross());
}

void dormitory(const Pixels& p) {
  shadow(p, 1, 11, 30, 18);
  p.box(1, 12, 30, 17, pal::kPlaster, pal::kOutline);
  hipRoof(p, 0, 31, 12, 8, 3, pal::kTile, pal::kTileDark);
  for (int row = 0; row < 2; ++row)
    for (int x = 3; x < 29; x += 5) {
      // The door takes up x = 13..17 from row 22 down, so the lower window that would collide with
      // it is left out.
      if (row == 1 && x == 13) continue;
      // The last argument picks out a staggered set of windows: x = 3 and 18 in the upper row, 8
      // and 23 in the lower.
      window(p, x, 14 + row * 7, 3, 4, (x + row) % 3 == 0);
    }
  door(p, 13, 22, 5, 7);
  emblemBoard(p, 16, 0, symbols::bed());
}

void warehouse(const Pixels& p) {
  shadow(p, 1, 12, 24, 17);
  p.shape({{1, 29}, {1, 15}, {13, 9}, {25, 15}, {25, 29}}, pal::kMetal, pal::kOutline);
  for (int x = 3; x < 24; x += 2) p.line(x, 15, x, 28, pal::kMetalDark);
  p.box(7, 18, 12, 11, pal::kGreyDark, pal::kOutline);
  for (int y = 20; y < 28; y += 2) p.fill(8, y, 10, 1, pal::kOutline);
  p.sprite(23, 21, symbols::crate(), symbols::legend());
  // A smaller crate written out in place: one string per row, one character per pixel, with
  // colours looked up in the legend.
  p.sprite(26, 14, {"kkkkk", "ktttk", "ktNtk", "ktttk", "kkkkk"}, symbols::legend());
  emblemBoard(p, 13, 0, symbols::crate());
}

}  // namespace

// Decides which ground the sheet paints under a building, so a design drawn with piles must be
// listed here.
bool standsOnWater(int kind) { return kind == kWaterworks; }

void drawBuilding(int kind, const Pixels& p) {
  using Draw = void (*)(const Pixels&);
  // Indexed directly by kind, so the order must follow the kind constants; kWaterworks, for
  // example, has to be 7 for the design on piles to get the water tile. The index is not checked:
  // kind must lie in 0..kBuildingKinds - 1.
  static const Draw designs[kBuildingKinds] = {cowBarn, goatBarn, pigBarn, gooseHouse, henHouse, rabbitHutch,
                                               powerStation, waterworks, vetStation, dormitory, warehouse};
  designs[kind](p);
}

// Each cell starts as a ground tile, is painted over in place through Pixels, and is then copied
// to the sheet. The 6 x 3 grid has 18 cells: eleven buildings followed by seven temples.
QImage drawSmallBuildingSheet() {
  QImage sheet = canvas(6 * kTile, 3 * kTile, pal::kBlack);
  for (int kind = 0; kind < kBuildingKinds; ++kind) {
    QImage cell = standsOnWater(kind) ? waterTile(kind % 4) : grassTile(kind % 4);
    drawBuilding(kind, Pixels(cell));
    placeCell(sheet, kind, cell);
  }
  // Religions count from 1, so 10 + religion puts the first temple in cell 11, right after the
  // last building in cell 10. Another building kind would need this offset and the sheet size
  // changed.
  for (int religion = 1; religion <= kReligions; ++religion) {
    QImage cell = grassTile(religion % 4);
    drawTemple(religion, Pixels(cell));
    placeCell(sheet, 10 + religion, cell);
  }
  return sheet;
}

}  // namespace art
