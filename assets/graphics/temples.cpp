// One temple per religion, each told apart by its own architecture and sign:
// 1 church with spire and cross, 2 onion domes, 3 synagogue with the star, 4 mosque with dome,
// minaret and crescent, 5 shikhara tower with flag, 6 tiered pagoda, 7 stone circle with fire.
#include "building_parts.h"
#include "buildings.h"

namespace art {

namespace {

using namespace parts;

// Colours for the temples alone, written as 0xAARRGGBB; the leading ff makes them opaque.
constexpr QRgb kSandstone = 0xffd8c8a0;
constexpr QRgb kSandstoneDark = 0xffb0a078;
constexpr QRgb kTurquoise = 0xff3aa8a0;
constexpr QRgb kTurquoiseDark = 0xff24786f;
constexpr QRgb kTempleRed = 0xffb42a22;

// Adds two flame colours to the common legend. The static is built on the first call and lives
// until the program ends, so the returned reference stays valid.
const Legend& templeLegend() {
  static const Legend legend = withCommon({{'f', 0xffffc040}, {'F', 0xffe0501e}});
  return legend;
}

// cx is the column of the upright and top its first row; the cross takes up six rows, top to top +
// 5.
void goldCross(const Pixels& p, int cx, int top) {
  p.fill(cx, top, 1, 6, pal::kGold);
  p.fill(cx - 1, top + 1, 3, 1, pal::kGold);
  p.dot(cx + 1, top + 5, pal::kGoldDark);
}

void orthodoxCross(const Pixels& p, int cx, int top) {
  p.fill(cx, top, 1, 6, pal::kGold);
  p.fill(cx - 1, top + 1, 3, 1, pal::kGold);
  p.fill(cx - 2, top + 2, 5, 1, pal::kGold);
  // These two dots sit on either side of the upright, the left one a row lower, and so form the
  // slanted foot bar. With cx = 16 and top = 0 they are (15, 4) and (17, 3).
  p.dot(cx - 1, top + 4, pal::kGold);
  p.dot(cx + 1, top + 3, pal::kGold);
}

// Two outlined triangles overlap: one points up from its base at top + 8, the other points down
// from its base at top + 3. The star is 11 wide and 12 high; for (16, 4) it fills rows 4 to 15,
// centred on the disc that jewish() paints at y = 9.5.
void starOfDavid(const Pixels& p, int cx, int top) {
  const QRgb c = pal::kBlue;
  p.line(cx, top, cx - 5, top + 8, c);
  p.line(cx - 5, top + 8, cx + 5, top + 8, c);
  p.line(cx + 5, top + 8, cx, top, c);
  p.line(cx, top + 11, cx - 5, top + 3, c);
  p.line(cx - 5, top + 3, cx + 5, top + 3, c);
  p.line(cx + 5, top + 3, cx, top + 11, c);
}

void crescent(const Pixels& p, int x, int y) {
  p.sprite(x, y, {"..aa", ".a..", "a...", "a...", ".a..", "..aa"}, templeLegend());
}

// All parts scale with r, so one routine serves both the large and the small domes. The point is
// painted over the round body and ends 1.7 r above the centre: for cy = 11 and r = 5 that is y =
// 2.5. A cross therefore has to be drawn after its dome.
void onionDome(const Pixels& p, double cx, double cy, double r, QRgb colour, QRgb dark) {
  p.blob(cx, cy, r, r * 0.9, colour, pal::kOutline);
  p.shape({{cx - r * 0.5, cy - r * 0.6}, {cx, cy - r * 1.7}, {cx + r * 0.5, cy - r * 0.6}}, colour, pal::kOutline);
  p.disc(cx - r * 0.35, cy - r * 0.2, r * 0.25, r * 0.35, pal::kCream);
  p.fill(int(cx - r), int(cy + r * 0.6), int(2 * r) + 1, 1, dark);
}

void catholic(const Pixels& p) {
  shadow(p, 2, 9, 28, 20);
  p.box(10, 16, 20, 13, pal::kPlaster, pal::kOutline);
  gableRoof(p, 9, 30, 16, 8, pal::kTile, pal::kTileDark);
  p.blob(20, 20, 2, 2, pal::kGlass, pal::kOutline);
  p.shape({{17, 29}, {17, 24}, {19.5, 21.5}, {22, 24}, {22, 29}}, pal::kWoodDark, pal::kOutline);
  // The tower comes after the nave and its roof because it overlaps their left end at x = 10.
  p.box(2, 10, 9, 19, pal::kPlaster, pal::kOutline);
  p.shape({{1, 11}, {6.5, 2}, {11, 11}}, pal::kSlate, pal::kOutline);
  p.fill(5, 13, 3, 4, pal::kOutline);  // bell opening
  p.dot(6, 14, pal::kGold);
  p.box(5, 20, 3, 5, pal::kGlassDark, pal::kOutline);
  goldCross(p, 6, 0);
  // The spire's base covers row 10, so this ledge must follow it.
  p.fill(3, 10, 7, 1, pal::kPlasterDark);
}

void orthodox(const Pixels& p) {
  shadow(p, 3, 15, 26, 14);
  p.box(3, 17, 26, 12, pal::kCream, pal::kOutline);
  p.fill(4, 18, 24, 1, pal::kPlasterDark);
  p.box(12, 12, 9, 6, pal::kCream, pal::kOutline);
  // The domes follow the walls and the drum so that their lower halves sit in front of the top
  // edges. The middle one is centred on the drum, which spans x = 12 to 20.
  onionDome(p, 16.5, 11, 5, pal::kGold, pal::kGoldDark);
  onionDome(p, 7, 16, 3, pal::kBlue, pal::kBlueDark);
  onionDome(p, 26, 16, 3, pal::kBlue, pal::kBlueDark);
  orthodoxCross(p, 16, 0);
  orthodoxCross(p, 7, 7);
  orthodoxCross(p, 26, 7);
  p.shape({{14, 29}, {14, 24}, {16.5, 21.5}, {19, 24}, {19, 29}}, pal::kWoodDark, pal::kOutline);
  window(p, 6, 21, 3, 4);
  window(p, 24, 21, 3, 4);
}

void jewish(const Pixels& p) {
  shadow(p, 2, 12, 28, 17);
  p.box(2, 16, 28, 13, kSandstone, pal::kOutline);
  p.box(7, 2, 18, 15, kSandstone, pal::kOutline);
  p.fill(8, 3, 16, 1, kSandstoneDark);
  p.blob(16, 9.5, 7, 6.5, pal::kCream, pal::kOutline);
  starOfDavid(p, 16, 4);
  // The gap between 9 and 20 leaves room for the door at x = 13..19. The dot above each window's
  // middle column rounds its top.
  for (int x : {4, 9, 20, 25}) {
    p.box(x, 19, 3, 6, pal::kGlassDark, pal::kOutline);
    p.dot(x + 1, 18, pal::kOutline);
  }
  p.shape({{13, 29}, {13, 23}, {16, 20}, {19, 23}, {19, 29}}, pal::kWoodDark, pal::kOutline);
  p.fill(3, 17, 26, 1, kSandstoneDark);
}

void muslim(const Pixels& p) {
  shadow(p, 2, 12, 28, 17);
  // The dome is a full ellipse centred on row 18, where the hall begins. The hall painted later
  // hides the lower half, so swapping the two would show a ball.
  p.blob(14, 18, 9, 8, kTurquoise, pal::kOutline);
  p.disc(11, 14, 2.5, 2, 0xff6ed0c6);
  p.fill(14, 8, 1, 2, pal::kGold);
  crescent(p, 13, 2);
  p.box(2, 18, 24, 11, pal::kCream, pal::kOutline);
  p.fill(3, 19, 22, 1, kTurquoiseDark);
  // The double() casts are needed because braces do not allow an int variable to narrow to a
  // floating-point coordinate.
  for (int x : {4, 20}) p.shape({{double(x), 26}, {double(x), 22}, {x + 1.5, 20.5}, {x + 3.0, 22}, {x + 3.0, 26}}, pal::kGlassDark, pal::kOutline);
  p.shape({{10, 29}, {10, 23}, {14, 19.5}, {18, 23}, {18, 29}}, kTurquoiseDark, pal::kOutline);
  p.box(26, 6, 4, 23, pal::kCream, pal::kOutline);  // minaret
  p.box(25, 11, 6, 2, kTurquoise, pal::kOutline);
  p.box(25, 19, 6, 2, kTurquoise, pal::kOutline);
  p.shape({{25.5, 7}, {28, 1.5}, {30.5, 7}}, kTurquoise, pal::kOutline);
  p.dot(28, 0, pal::kGold);
}

void hindu(const Pixels& p) {
  shadow(p, 3, 20, 24, 9);
  const QRgb stone = 0xffe07a36, dark = 0xffa8501e;
  p.shape({{12, 29}, {12, 17}, {13, 10}, {15.5, 5}, {19, 3}, {22.5, 5}, {25, 10}, {26, 17}, {26, 29}}, stone, pal::kOutline);
  // The ledges follow the tower as it widens: above row 12 they run from x = 14 to 24, below that
  // from 13 to 25.
  for (int y = 7; y < 28; y += 3) p.line(14 - (y < 12 ? 0 : 1), y, 24 + (y < 12 ? 0 : 1), y, dark);
  p.fill(18, 8, 2, 20, dark);
  p.blob(19, 3, 2.5, 1.6, pal::kGold, pal::kGoldDark);
  p.fill(19, 0, 1, 3, pal::kOutline);
  p.fill(20, 0, 3, 2, pal::kOrange);  // saffron flag
  // The porch stands in front of the tower and overlaps its left edge, so it is painted after it.
  p.box(3, 21, 10, 8, stone, pal::kOutline);
  p.shape({{2, 22}, {5, 17}, {10, 17}, {13, 22}}, dark, pal::kOutline);
  p.shape({{5, 17}, {7.5, 13}, {10, 17}}, stone, pal::kOutline);
  p.box(6, 24, 4, 5, pal::kOutline, pal::kOutline);
  p.shape({{16, 29}, {16, 23}, {19, 20}, {22, 23}, {22, 29}}, pal::kOutline, pal::kOutline);
  p.fill(2, 29, 26, 2, pal::kStone);  // steps
}

void buddhist(const Pixels& p) {
  shadow(p, 6, 20, 19, 9);
  struct Tier { int half, y; };
  // Listed from the bottom up: each upper storey is painted over the ridge of the roof below it.
  // half is half the roof's width and y its reference row.
  const Tier tiers[] = {{13, 19}, {10, 12}, {7, 6}};
  p.box(7, 21, 18, 8, kTempleRed, pal::kOutline);
  p.box(14, 23, 4, 6, pal::kGold, pal::kOutline);
  for (const Tier& tier : tiers) {
    const double l = 16 - tier.half, r = 16 + tier.half;
    // The lowest roof rests on the hall already drawn, so it gets no wall of its own. For the
    // middle tier, l = 6 and r = 26 give a wall at x = 9, y = 15, 14 wide.
    if (tier.y < 19) p.box(int(l) + 3, tier.y + 3, int(r - l) - 6, 5, kTempleRed, pal::kOutline);
    // The outer tips lie one row higher than the eaves next to them, which gives the upturned
    // corners.
    p.shape({{l - 1, tier.y + 2.0}, {l + 2, tier.y + 3.0}, {l + 4, tier.y - 1.0}, {r - 4, tier.y - 1.0}, {r - 2, tier.y + 3.0},
             {r + 1, tier.y + 2.0}, {r - 1, tier.y + 4.0}, {l + 1, tier.y + 4.0}},
            pal::kSlate, pal::kOutline);
    p.dot(int(l) - 1, tier.y + 1, pal::kGold);
    p.dot(int(r), tier.y + 1, pal::kGold);
  }
  p.fill(16, 0, 1, 6, pal::kGold);
  for (int y = 2; y < 6; y += 2) p.fill(15, y, 3, 1, pal::kGoldDark);
  p.dot(16, 0, pal::kYellow);
}

void pagan(const Pixels& p) {
  p.blob(16, 21, 13, 8, 0xff6a9a3e, pal::kGrassDeep);  // trodden ring
  p.box(14, 4, 5, 14, pal::kWood, pal::kOutline);      // carved idol
  p.fill(15, 7, 1, 1, pal::kOutline);
  p.fill(17, 7, 1, 1, pal::kOutline);
  p.fill(15, 10, 3, 1, pal::kOutline);
  p.fill(13, 12, 7, 2, pal::kWoodDark);
  p.shape({{13, 5}, {16.5, 1}, {20, 5}}, pal::kWoodDark, pal::kOutline);
  // Top-left corners of the stones. The two nearest come last so that they cover the shadows of
  // those behind.
  const int stones[][2] = {{3, 18}, {8, 12}, {24, 12}, {28, 18}, {6, 25}, {25, 25}};
  for (const auto& s : stones) {
    // The shadow is offset by one pixel and drawn first, so only a strip below and to the right of
    // the stone remains visible.
    p.fill(s[0] + 1, s[1] + 6, 4, 2, pal::kShadow);
    p.box(s[0], s[1], 4, 7, pal::kRock, pal::kOutline);
    p.fill(s[0] + 1, s[1] + 1, 1, 4, pal::kRockLight);
  }
  p.sprite(13, 20, {"...F...", "..FfF..", ".FfyfF.", ".FfyyF.", "FfyyyfF", ".FfffF.", "NNNNNNN"}, templeLegend());
}

}  // namespace

void drawTemple(int religion, const Pixels& p) {
  using Draw = void (*)(const Pixels&);
  // Religions count from 1, hence the subtraction below. The order must match the religion
  // numbers, and 0 or anything above kReligions must not be passed, as nothing checks it.
  static const Draw designs[kReligions] = {catholic, orthodox, jewish, muslim, hindu, buddhist, pagan};
  designs[religion - 1](p);
}

}  // namespace art
