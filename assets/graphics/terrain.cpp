/*
 * Paints the 32 x 32 ground tiles, collects them in one sheet whose cell number is the terrain
 * code, and says which corners of a code are water. Grass and water are the base layers: ponds and
 * rocks are painted over grass, and shoreTile() mixes grass with water. cornersOf() is the shared
 * model that both the shore painter and the sheet check read, so a change to its table affects
 * both. The random details come from generators seeded with a fixed base plus the variant, not
 * from any shared state.
 */
#include "terrain.h"

#include "paint_kit.h"

namespace art {

namespace {

// First code of each group of four variants, so code 17 is rock variant 1. The shore range
// includes both ends, and codes 34 and 35 fill up the 36 cells.
enum Ground { kGrassCodes = 0, kWaterCodes = 4, kPondCodes = 8, kBurntCodes = 12, kRockCodes = 16, kShoreFirst = 20,
              kShoreLast = 33, kUnusedFirst = 34 };

QImage pondTile(int variant) {
  // grassTile() wraps its argument, so variant 3 asks for 4 and gets the grass of variant 0.
  QImage tile = grassTile(variant + 1);
  Pixels px(tile);
  Rng rng(800 + variant);
  const double cx = 15 + rng.below(3), cy = 15 + rng.below(3);
  const double rx = 8 + rng.below(2), ry = 6 + rng.below(2);
  // The discs shrink from bank to deep water, and each leaves a ring of the one before; another
  // order would bury the smaller ones.
  px.disc(cx, cy + 1, rx + 1.5, ry + 1.5, pal::kGrassDeep);
  px.disc(cx, cy, rx + 1.5, ry + 1.5, pal::kSand);
  px.disc(cx, cy, rx, ry, pal::kWaterShallow);
  px.disc(cx + 0.5, cy + 0.5, rx - 1.5, ry - 1.5, pal::kWater);
  px.line(int(cx) - 3, int(cy) - 1, int(cx) - 1, int(cy) - 1, pal::kWaterLight);
  px.line(int(cx) + 1, int(cy) + 2, int(cx) + 4, int(cy) + 2, pal::kWaterLight);
  // Together with the reeds below this tells the ponds apart: 0 has a lily pad, 1 neither, 2 both,
  // 3 reeds.
  if (variant % 2 == 0) {  // a lily pad
    px.blob(cx + 3, cy - 2, 2.2, 1.6, pal::kGreen, pal::kGreenDark);
    px.dot(int(cx) + 3, int(cy) - 3, pal::kPink);
  }
  if (variant >= 2) {  // reeds on the bank
    const int bx = int(cx - rx) + 1, by = int(cy) + 2;
    for (int i = 0; i < 3; ++i) {
      // i % 2 makes the middle reed one pixel taller, and its head moves up with it.
      px.line(bx + i * 2, by - 3 - i % 2, bx + i * 2, by + 1, pal::kGreenDark);
      px.dot(bx + i * 2, by - 4 - i % 2, pal::kWoodDark);
    }
  }
  return tile;
}

QImage burntTile(int variant) {
  QImage tile = canvas(kTile, kTile, pal::kAsh);
  Pixels px(tile);
  Rng rng(900 + variant);
  px.speckle(0, 0, kTile, kTile, 110, {pal::kAshLight, pal::kCharcoal, pal::kAshLight}, rng);
  for (int i = 0; i < 5; ++i) {  // charred grass tufts
    const int x = 2 + rng.below(27), y = 3 + rng.below(26);
    px.dot(x, y, pal::kCharcoal);
    px.dot(x + 1, y - 1, pal::kCharcoal);
    px.dot(x - 1, y - 1, pal::kCharcoal);
  }
  // Variants 0 and 1 still glow with four and two embers; 2 and 3 get none here and carry a stump
  // or a stone instead.
  const int embers = variant == 0 ? 4 : variant == 1 ? 2 : 0;
  for (int i = 0; i < embers; ++i) px.dot(3 + rng.below(26), 3 + rng.below(26), pal::kEmber);
  if (variant == 2) {  // a burnt stump
    px.blob(16, 17, 4, 2.5, pal::kCharcoal, pal::kCharcoal);
    px.box(14, 11, 5, 6, pal::kCharcoal, pal::kBlack);
    px.dot(15, 12, pal::kEmber);
  }
  if (variant == 3) {  // a scorched stone
    px.blob(10, 20, 4, 3, pal::kRockDark, pal::kCharcoal);
    px.dot(9, 19, pal::kRock);
  }
  return tile;
}

QImage rockTile(int variant) {
  QImage tile = grassTile(variant);
  Pixels px(tile);
  Rng rng(1000 + variant);
  struct Boulder { double x, y, rx, ry; };
  // One list per variant, with the largest boulder first because the cracks below use front().
  // Unlike grassTile(), the index does not wrap, so variant must be 0 to 3.
  const std::vector<std::vector<Boulder>> layouts = {
      {{15, 15, 11, 9}, {25, 24, 5, 4}, {7, 25, 4, 3}},
      {{13, 14, 10, 8}, {22, 21, 8, 7}, {26, 8, 3.5, 3}},
      {{17, 13, 10, 7}, {9, 22, 7, 6}, {23, 25, 6, 4}},
      {{16, 17, 12, 10}, {6, 7, 3.5, 3}},
  };
  for (const Boulder& b : layouts[size_t(variant)]) {
    px.disc(b.x + 1.5, b.y + 2, b.rx, b.ry, pal::kShadow);
    px.blob(b.x, b.y, b.rx, b.ry, pal::kRock, pal::kOutline);
    px.disc(b.x - b.rx * 0.3, b.y - b.ry * 0.35, b.rx * 0.45, b.ry * 0.35, pal::kRockLight);
    px.disc(b.x + b.rx * 0.35, b.y + b.ry * 0.4, b.rx * 0.4, b.ry * 0.3, pal::kRockDark);
  }
  // Cracks on the largest stone.
  const Boulder& big = layouts[size_t(variant)].front();
  // Drawn after the loop so that no later boulder covers the cracks. The two lines meet at one
  // point, (16, 18) for variant 0.
  px.line(int(big.x) - 2, int(big.y) - 1, int(big.x) + 1, int(big.y) + 3, pal::kRockDark);
  px.line(int(big.x) + 1, int(big.y) + 3, int(big.x) + 4, int(big.y) + 2, pal::kRockDark);
  // The box is half the boulder's width and height around its centre, so even its corners lie
  // within the ellipse and no grain falls on the grass.
  px.speckle(int(big.x - big.rx / 2), int(big.y - big.ry / 2), int(big.rx), int(big.ry), 8,
             {pal::kRockDark, pal::kRockLight}, rng);
  return tile;
}

// Never placed by the game; a clear "missing" pattern makes a wrong code stand out.
QImage unusedTile() {
  QImage tile = canvas(kTile, kTile, pal::kBlack);
  Pixels px(tile);
  // Every second band of four rows starts 4 pixels further right, which turns the squares into a
  // checkerboard.
  for (int y = 0; y < kTile; y += 4)
    for (int x = (y / 4) % 2 * 4; x < kTile; x += 8) px.fill(x, y, 4, 4, 0xffb03090);
  return tile;
}

}  // namespace

// Rock, the unused codes and anything out of range give nullopt. shoreTile() dereferences the
// result unchecked, so it must be called with shore codes.
std::optional<Corners> cornersOf(int code) {
  // In the order nw, ne, sw, se, starting at code 20: four halves, four with three water corners,
  // four with one, and two diagonals. All-land and all-water are absent because grass and water
  // cover them.
  static const Corners shores[] = {
      {true, true, false, false},  {false, false, true, true}, {false, true, false, true}, {true, false, true, false},
      {true, true, false, true},   {false, true, true, true},  {true, true, true, false},  {true, false, true, true},
      {false, true, false, false}, {false, false, false, true}, {true, false, false, false}, {false, false, true, false},
      {false, true, true, false},  {true, false, false, true},
  };
  if (code >= kShoreFirst && code <= kShoreLast) return shores[code - kShoreFirst];
  // Must come before the next test, whose range 0..15 also includes the water codes.
  if (code >= kWaterCodes && code < kPondCodes) return Corners{true, true, true, true};
  if (code >= 0 && code < kRockCodes) return Corners{false, false, false, false};  // grass, pond, burnt
  return std::nullopt;
}

QImage grassTile(int variant) {
  QImage tile = canvas(kTile, kTile, pal::kGrass);
  Pixels px(tile);
  Rng rng(100 + variant % 4);
  px.speckle(0, 0, kTile, kTile, 60, {pal::kGrassDark, pal::kGrassDark, pal::kGrassLight}, rng);
  for (int i = 0; i < 7; ++i) {  // little blades
    // y starts at 1 because the blade's tip goes one row higher.
    const int x = rng.below(kTile), y = 1 + rng.below(kTile - 1);
    px.dot(x, y, pal::kGrassDeep);
    px.dot(x, y - 1, pal::kGrassDark);
  }
  if (variant % 4 == 3)
    for (int i = 0; i < 3; ++i) {  // a few meadow flowers
      const int x = 3 + rng.below(26), y = 3 + rng.below(26);
      px.dot(x, y, i == 1 ? pal::kCream : pal::kYellow);
      px.dot(x, y + 1, pal::kGrassDeep);
    }
  return tile;
}

QImage waterTile(int variant) {
  QImage tile = canvas(kTile, kTile, pal::kWater);
  Pixels px(tile);
  Rng rng(200 + variant % 4);
  for (int i = 0; i < 7; ++i) {
    // Leaving 4 columns free keeps the longest ripple, 4 pixels on from x, inside the tile.
    const int x = rng.below(kTile - 4), y = rng.below(kTile), len = 2 + rng.below(3);
    px.line(x, y, x + len, y, i % 3 == 2 ? pal::kWaterDark : pal::kWaterLight);
  }
  px.speckle(0, 0, kTile, kTile, 14, {pal::kWaterDark}, rng);
  return tile;
}

QImage drawTerrainSheet() {
  QImage sheet = canvas(6 * kTile, 6 * kTile, pal::kBlack);
  for (int v = 0; v < 4; ++v) {
    placeCell(sheet, kGrassCodes + v, grassTile(v));
    placeCell(sheet, kWaterCodes + v, waterTile(v));
    placeCell(sheet, kPondCodes + v, pondTile(v));
    placeCell(sheet, kBurntCodes + v, burntTile(v));
    placeCell(sheet, kRockCodes + v, rockTile(v));
  }
  // Twenty variant tiles, fourteen shores and two unused patterns fill all 36 cells.
  for (int code = kShoreFirst; code <= kShoreLast; ++code) placeCell(sheet, code, shoreTile(code));
  placeCell(sheet, kUnusedFirst, unusedTile());
  placeCell(sheet, kUnusedFirst + 1, unusedTile());
  return sheet;
}

}  // namespace art
