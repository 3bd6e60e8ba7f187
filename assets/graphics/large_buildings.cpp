// The large kinds cover 3 x 3 tiles: the building at double size, with the yard around it that
// the small version has no room for.
#include <QPainter>

#include "building_parts.h"
#include "buildings.h"
#include "pictures.h"

namespace art {

namespace {

using namespace parts;
// Side of one cell in pixels: three tiles of 32.
constexpr int kLarge = 96;

// Draws grass, then the fences, then the animals, so the animals stand in front of the rails. The
// speckle count follows the area: 92 x 28 gives 2576 / 14 = 184 dots.
void paddock(const Pixels& p, int x, int y, int w, int h, int animal, int count, Rng& rng) {
  p.fill(x, y, w, h, 0xff6aa844);
  p.speckle(x, y, w, h, w * h / 14, {pal::kGrassDark, pal::kSand}, rng);
  fence(p, x, y, w, true);
  fence(p, x, y + h - 5, w, true);
  fence(p, x, y, h, false);
  fence(p, x + w - 2, y, h, false);
  const SpriteRows& sprite = symbols::yardAnimal(animal);
  for (int i = 0; i < count; ++i) {
    // Spreads the animals from 4 pixels inside the left edge to 4 inside the right. With five of
    // them, i / 4 of the free width is added each time. The max keeps a single animal from
    // dividing by zero.
    const int ax = x + 4 + (i * (w - 8 - symbols::widthOf(sprite))) / std::max(1, count - 1);
    // Odd animals stand lower if there is room. At h = 28 the drop is 10 minus the sprite height,
    // so a sprite 10 or more pixels tall keeps them all in one row.
    const int ay = y + 6 + (i % 2) * std::max(0, h - 18 - symbols::heightOf(sprite));
    p.sprite(ax, ay, sprite, symbols::legend());
  }
}

void trough(const Pixels& p, int x, int y) {
  p.box(x, y, 12, 4, pal::kWood, pal::kOutline);
  p.fill(x + 1, y + 1, 10, 1, pal::kWater);
}

// The dome goes on after the body to cover its flat top edge, and the highlight goes last so that
// it crosses the bands. The bands are 12 wide, which leaves the outline columns at x and x + 13
// intact.
void silo(const Pixels& p, int x, int y) {
  shadow(p, x, y, 14, 34);
  p.box(x, y + 5, 14, 30, pal::kMetal, pal::kOutline);
  for (int j = y + 9; j < y + 34; j += 4) p.fill(x + 1, j, 12, 1, pal::kMetalDark);
  p.blob(x + 7, y + 5, 7, 5, pal::kSilver, pal::kOutline);
  p.fill(x + 2, y + 6, 2, 28, pal::kSilver);
}

// The outline narrows from 22 pixels at the foot to 14 at y + 20, then widens to 16 at the rim.
void coolingTower(const Pixels& p, int x, int y) {
  shadow(p, x, y, 26, 40);
  p.shape({{x + 2.0, y + 40.0}, {x + 6.0, y + 20.0}, {x + 5.0, y + 4.0}, {x + 21.0, y + 4.0}, {x + 20.0, y + 20.0}, {x + 24.0, y + 40.0}},
          pal::kStone, pal::kOutline);
  p.blob(x + 13, y + 4, 8, 2, pal::kStoneDark, pal::kOutline);
  p.fill(x + 8, y + 10, 2, 28, pal::kPlaster);
  smoke(p, x + 11, y);
  smoke(p, x + 15, y - 2);
}

void pylon(const Pixels& p, int x, int y) {
  p.line(x, y + 26, x + 5, y, pal::kGreyDark);
  p.line(x + 10, y + 26, x + 5, y, pal::kGreyDark);
  p.line(x + 2, y + 16, x + 8, y + 16, pal::kGreyDark);
  p.line(x - 2, y + 6, x + 12, y + 6, pal::kGreyDark);
  p.line(x + 2, y + 16, x + 8, y + 24, pal::kGreyDark);
  p.line(x + 8, y + 16, x + 2, y + 24, pal::kGreyDark);
}

// The crate reaches up to y - 6, so a caller must leave room above y as well as below it for the
// wheels.
void truck(const Pixels& p, int x, int y) {
  p.box(x, y, 20, 10, pal::kGreen, pal::kOutline);
  p.box(x + 20, y + 3, 8, 7, pal::kRed, pal::kOutline);
  window(p, x + 22, y + 4, 4, 3);
  for (int wx : {x + 4, x + 22}) p.blob(wx + 1, y + 10, 2.5, 2.5, pal::kBlack, pal::kOutline);
  p.sprite(x + 3, y - 6, symbols::crate(), symbols::legend());
}

void bench(const Pixels& p, int x, int y) {
  p.box(x, y, 10, 3, pal::kWood, pal::kOutline);
  p.fill(x + 1, y + 3, 1, 2, pal::kOutline);
  p.fill(x + 8, y + 3, 1, 2, pal::kOutline);
}

void barrel(const Pixels& p, int x, int y) {
  p.box(x, y, 6, 8, pal::kWood, pal::kOutline);
  p.fill(x, y + 2, 6, 1, pal::kOutline);
  p.fill(x, y + 5, 6, 1, pal::kOutline);
}

// The building kind is handed to paddock as the yardAnimal index, so the barn kinds and that list
// must keep the same numbering.
void animalYard(int kind, const Pixels& p, Rng& rng) {
  paddock(p, 2, 66, 92, 28, kind, 5, rng);
  trough(p, 42, 84);
  switch (kind) {
    case kCowBarn: silo(p, 72, 12); hayBale(p, 72, 58); break;
    case kGoatBarn: hayBale(p, 74, 48); hayBale(p, 84, 54); tree(p, 80, 22, 9); break;
    case kPigBarn: p.blob(80, 40, 13, 9, pal::kMud, 0xff5e4228); p.sprite(74, 36, symbols::yardAnimal(2), symbols::legend()); break;
    case kGooseHouse:
      p.blob(80, 36, 13, 18, pal::kWater, pal::kSand);
      p.sprite(74, 30, symbols::yardAnimal(3), symbols::legend());
      p.sprite(80, 42, symbols::yardAnimal(3), symbols::legend());
      break;
    case kHenHouse: silo(p, 74, 14); p.sprite(70, 56, symbols::yardAnimal(4), symbols::legend()); break;
    case kRabbitHutch:
      for (int row = 0; row < 4; ++row) {  // a carrot patch
        p.fill(68, 14 + row * 11, 24, 4, pal::kMud);
        // Leaves sit one pixel above the soil strip and roots one pixel inside it, six carrots to
        // a row.
        for (int x = 70; x < 92; x += 4) { p.dot(x, 13 + row * 11, pal::kGreen); p.dot(x, 15 + row * 11, pal::kOrange); }
      }
      break;
  }
}

void powerYard(const Pixels& p, Rng& rng) {
  coolingTower(p, 66, 14);
  p.blob(20, 80, 14, 8, pal::kCharcoal, pal::kBlack);  // coal heap
  p.speckle(8, 74, 24, 12, 20, {pal::kGreyDark}, rng);
  for (int x : {44, 56}) {
    p.box(x, 72, 9, 10, pal::kMetalDark, pal::kOutline);
    p.sprite(x + 1, 73, {"..kk...", ".kyk...", "kyyykk.", "..kyk..", "..kk..."}, symbols::legend());
  }
  pylon(p, 76, 64);
  // The cable runs at y 70, the height of the pylon's long cross arm (64 + 6).
  p.line(66, 70, 92, 70, pal::kOutline);
}

void waterYard(const Pixels& p) {
  p.box(4, 70, 60, 6, pal::kWood, pal::kOutline);  // pier
  for (int x = 8; x < 64; x += 12) p.fill(x, 76, 2, 6, pal::kWoodDark);
  p.box(6, 66, 56, 4, pal::kBlue, pal::kOutline);  // main pipe
  // The legs start at y 40 and the tank covers rows 18 to 41, so drawing the tank later hides
  // their tops.
  for (int x : {70, 86}) p.fill(x, 40, 2, 30, pal::kWoodDark);  // water tower legs
  p.line(71, 52, 86, 64, pal::kWoodDark);
  p.line(86, 52, 71, 64, pal::kWoodDark);
  p.box(64, 18, 28, 24, pal::kBrick, pal::kOutline);
  bricks(p, 64, 18, 28, 24, pal::kBrick, pal::kBrickDark);
  p.shape({{62, 19}, {78, 8}, {94, 19}}, pal::kSlate, pal::kOutline);
  p.box(66, 70, 26, 4, pal::kWood, pal::kOutline);
  p.blob(40, 88, 9, 3.5, pal::kWood, pal::kOutline);  // little boat
  p.fill(34, 86, 12, 1, pal::kWoodDark);
}

// With two animals, paddock puts one at each end of the enclosure, which leaves the middle free
// for the extra one at x 30.
void vetYard(const Pixels& p, Rng& rng) {
  paddock(p, 2, 66, 60, 28, kCowBarn, 2, rng);
  p.sprite(30, 74, symbols::yardAnimal(1), symbols::legend());
  truck(p, 64, 78);
  p.box(70, 28, 20, 22, pal::kCream, pal::kOutline);  // stable for the patients
  gableRoof(p, 68, 91, 28, 18, pal::kRed, pal::kRedDark);
  door(p, 76, 38, 8, 12);
  tree(p, 82, 62, 6);
}

void dormYard(const Pixels& p, Rng& rng) {
  path(p, 26, 64, 10, 32);
  flowers(p, 4, 70, 18, 20, rng);
  flowers(p, 40, 70, 22, 20, rng);
  bench(p, 8, 66);
  bench(p, 44, 66);
  tree(p, 80, 72, 10);
  p.box(66, 18, 28, 34, pal::kPlaster, pal::kOutline);
  hipRoof(p, 64, 95, 18, 10, 4, pal::kTile, pal::kTileDark);
  // The last argument follows position instead of rng, so the pattern stays fixed: in the row at y
  // 22 only x 83 gives true, as 105 divides by 3.
  for (int y = 22; y < 48; y += 8)
    for (int x = 69; x < 92; x += 7) window(p, x, y, 4, 5, (x + y) % 3 == 0);
}

void storeYard(const Pixels& p) {
  truck(p, 6, 76);
  // Crates start at 44, 54 and 64 below and at 49 and 59 above, so each upper one straddles two
  // lower ones.
  for (int i = 0; i < 3; ++i) p.sprite(44 + i * 10, 84, symbols::crate(), symbols::legend());
  for (int i = 0; i < 2; ++i) p.sprite(49 + i * 10, 75, symbols::crate(), symbols::legend());
  // Two barrels side by side at y 70 and the third at y 80 under the left one.
  for (int i = 0; i < 3; ++i) barrel(p, 78 + (i % 2) * 7, 70 + (i / 2) * 10);
  p.box(66, 10, 28, 46, pal::kMetal, pal::kOutline);
  for (int x = 68; x < 93; x += 2) p.line(x, 11, x, 54, pal::kMetalDark);
  p.box(72, 28, 16, 28, pal::kGreyDark, pal::kOutline);
  for (int y = 30; y < 55; y += 3) p.fill(73, y, 14, 1, pal::kOutline);
}

// The yard goes down first, so the building at double scale covers whatever it overlaps. The first
// test relies on the animal barns being the lowest kinds, up to kRabbitHutch, and any kind not
// named in the chain gets the store yard.
QImage largeBuilding(int kind) {
  QImage cell = standsOnWater(kind) ? waterGround(kLarge, kLarge) : grassGround(kLarge, kLarge);
  Pixels p(cell);
  // Each cell has its own seed, so a change to the random draws in one yard leaves the other cells
  // as they were.
  Rng rng(500 + kind);
  if (kind <= kRabbitHutch) animalYard(kind, p, rng);
  else if (kind == kPowerStation) powerYard(p, rng);
  else if (kind == kWaterworks) waterYard(p);
  else if (kind == kVetStation) vetYard(p, rng);
  else if (kind == kDormitory) dormYard(p, rng);
  else storeYard(p);
  drawBuilding(kind, p.zoomed(2));
  return cell;
}

QImage largeTemple(int religion) {
  QImage cell = grassGround(kLarge, kLarge);
  Pixels p(cell);
  Rng rng(600 + religion);
  path(p, 42, 66, 12, 30);
  flowers(p, 6, 70, 28, 20, rng);
  flowers(p, 62, 70, 28, 20, rng);
  for (int x : {10, 86}) tree(p, x, 18, 8);
  for (int x : {6, 90}) bush(p, x, 50);
  // Shifting before zooming moves the temple by 16 and 2 image pixels. In the opposite order the
  // same shift would be doubled to 32 and 4.
  drawTemple(religion, p.shifted(16, 2).zoomed(2));
  return cell;
}

}  // namespace

// The sheet has 6 x 3 = 18 cells. Buildings fill it from cell 0 and temples from cell 11, so
// religion 1 lands at x 480, y 96. More than 11 building kinds would be overdrawn by temples, and
// religions above 7 would fall off the sheet.
QImage drawLargeBuildingSheet() {
  QImage sheet = canvas(6 * kLarge, 3 * kLarge, pal::kBlack);
  for (int kind = 0; kind < kBuildingKinds; ++kind) placeCell(sheet, kind, largeBuilding(kind));
  for (int religion = 1; religion <= kReligions; ++religion) placeCell(sheet, 10 + religion, largeTemple(religion));
  return sheet;
}

}  // namespace art
