// Side-panel pictures of the animal and building tabs.
#include "glyph_kit.h"

namespace art {

namespace {

using namespace glyph;

// Builds the button pictures from boxes, ellipses, lines and small letter sprites, each on its own
// blank canvas. The sex signs and the cleaver are helpers that draw into the caller's Pixels view,
// so the pictures that need them share one drawing at different places and sizes.
// drawFarmPanelGlyphs calls the picture functions and pairs the results with their names. Within a
// picture the later call lies on top.
QImage status() {  // clipboard with a table
  QImage image = blank(kPanelSize);
  Pixels p(image);
  p.box(3, 2, 15, 18, pal::kWood, pal::kOutline);
  page(p, 5, 4, 11, 14);
  p.box(7, 1, 7, 3, pal::kMetal, pal::kOutline);
  p.fill(9, 6, 1, 11, pal::kGrey);
  return image;
}

// The inner disc is painted in the key colour, so the ring's hole is dropped together with the
// background; r has to be more than 2 to leave a hole. With centre 5, 13 and r 4 the arrow's
// corner lands on 12, 6, and the two fills run left and down from there to form the head.
void maleSign(const Pixels& p, double cx, double cy, double r) {
  p.blob(cx, cy, r, r, pal::kBlue, pal::kOutline);
  p.blob(cx, cy, r - 2, r - 2, pal::kGlyphKey, pal::kOutline);
  const int tipX = int(cx + r + 3), tipY = int(cy - r - 3);
  p.line(int(cx + r * 0.6), int(cy - r * 0.6), tipX, tipY, pal::kBlue);
  p.line(int(cx + r * 0.6) + 1, int(cy - r * 0.6), tipX, tipY + 1, pal::kBlue);
  p.fill(tipX - 3, tipY, 4, 2, pal::kBlue);
  p.fill(tipX - 1, tipY, 2, 4, pal::kBlue);
}

// The stem hangs from the ring's lowest point and the bar crosses it two pixels further down. For
// centre 15, 9 and r 4 the stem covers y 13 to 18 and the bar y 15 to 16, so the sign needs six
// rows below the ring.
void femaleSign(const Pixels& p, double cx, double cy, double r) {
  p.blob(cx, cy, r, r, pal::kPinkDark, pal::kOutline);
  p.blob(cx, cy, r - 2, r - 2, pal::kGlyphKey, pal::kOutline);
  p.fill(int(cx) - 1, int(cy + r), 2, 6, pal::kPinkDark);
  p.fill(int(cx) - 3, int(cy + r) + 2, 6, 2, pal::kPinkDark);
}

QImage mating() {
  QImage image = blank(kPanelSize);
  Pixels p(image);
  maleSign(p, 5, 13, 4);
  femaleSign(p, 15, 9, 4);
  heart(p, 7, 0);
  return image;
}

void cleaver(const Pixels& p, int x, int y) {
  p.sprite(x, y, {"kkkkkk...", "kssssk...", "ksssssk..", "ksssssskk", "kkkkkkknk", "......knk", "......kNk", "......kkk"},
           commonLegend());
}

QImage killYoung() {
  QImage image = blank(kPanelSize);
  Pixels p(image);
  p.blob(8, 14, 6, 5, pal::kYellow, pal::kOutline);  // a chick
  // The head follows the body because the two overlap: it reaches down to y 11.5 while the body
  // begins at y 9, and so it hides the body's outline there.
  p.blob(6, 8, 3.5, 3.5, pal::kYellow, pal::kOutline);
  p.dot(5, 7, pal::kOutline);
  p.fill(1, 8, 2, 1, pal::kOrange);
  p.fill(6, 19, 1, 2, pal::kOrange);
  p.fill(10, 19, 1, 2, pal::kOrange);
  cleaver(p, 11, 1);
  return image;
}

QImage killAdults() {
  QImage image = blank(kPanelSize);
  Pixels p(image);
  // This sprite takes its colours from symbols::legend(), the cleaver from commonLegend(); the
  // letters of a sprite are read through the legend passed with it.
  p.sprite(0, 9, symbols::cowHead(), symbols::legend());
  cleaver(p, 11, 1);
  return image;
}

QImage buyMale() {
  QImage image = blank(kPanelSize);
  Pixels p(image);
  maleSign(p, 7, 11, 5);
  coin(p, 16, 16, 4);
  return image;
}

QImage buyFemales() {
  QImage image = blank(kPanelSize);
  Pixels p(image);
  femaleSign(p, 8, 6, 5);
  coin(p, 16, 16, 4);
  plus(p, 16, 5);
  return image;
}

QImage build(bool large) {
  QImage image = blank(kPanelSize);
  Pixels p(image);
  // Both sizes end at y 20 (3 + 17 and 9 + 11), so the two buttons share a ground line. The plus
  // lies over the large house and must be drawn after it.
  if (large) house(p, 1, 3, 17, 17, pal::kPlaster, pal::kTile);
  else house(p, 1, 9, 11, 11, pal::kPlaster, pal::kTile);
  plus(p, 16, 5);
  return image;
}

QImage grassOver() {  // grass sprouting from bare soil
  QImage image = blank(kPanelSize);
  Pixels p(image);
  p.box(0, 15, 21, 5, pal::kWood, pal::kOutline);
  for (int x = 2; x < 20; x += 3) {
    // A fixed formula stands in for chance: x 2, 5, 8 and so on give heights 7, 10, 7 in turn, and
    // the second blade ends one pixel lower.
    const int h = 5 + (x * 7) % 6;
    p.line(x, 15, x - 1, 15 - h, pal::kGreenDark);
    p.line(x + 1, 15, x + 1, 15 - h + 1, pal::kGreen);
  }
  return image;
}

QImage blast() {  // dynamite with a burning fuse
  QImage image = blank(kPanelSize);
  Pixels p(image);
  for (int i = 0; i < 3; ++i) {
    // Sticks of width 5 at x 2, 7 and 12 touch each other; the band below is 15 wide to bind just
    // these three.
    p.box(2 + i * 5, 8, 5, 12, pal::kRed, pal::kOutline);
    p.fill(3 + i * 5, 9, 1, 10, 0xfff07060);
  }
  p.fill(2, 12, 15, 2, pal::kWoodDark);
  p.line(9, 8, 12, 3, pal::kOutline);
  p.line(12, 3, 15, 2, pal::kOutline);
  // Drawn last so that the sparks cover the end of the fuse at 15, 2.
  p.sprite(14, 0, {".y.y.", "yoyoy", ".yoy.", "y.y.y"}, commonLegend());
  return image;
}

QImage burn() {
  QImage image = blank(kPanelSize);
  Pixels p(image);
  p.box(2, 15, 17, 4, pal::kWood, pal::kOutline);  // the logs it eats
  p.fill(3, 16, 15, 1, pal::kWoodDark);
  flame(p, 5, 5);
  return image;
}

QImage irrigate() {  // a watering can pouring
  QImage image = blank(kPanelSize);
  Pixels p(image);
  p.box(5, 8, 11, 9, pal::kGreen, pal::kOutline);
  p.shape({{5, 9}, {0, 4}, {1, 3}, {6, 8}}, pal::kGreen, pal::kOutline);  // spout
  p.box(8, 4, 6, 2, pal::kGreenDark, pal::kOutline);
  p.line(15, 9, 19, 12, pal::kOutline);
  p.line(19, 12, 16, 16, pal::kOutline);
  for (int i = 0; i < 3; ++i) p.fill(1 + i * 2, 8 + i * 4, 1, 2, pal::kBlue);
  p.fill(1, 18, 2, 1, pal::kBlue);
  return image;
}

}  // namespace

// The functions above sit in an unnamed namespace, so this table is their only way out of the
// file; a new picture needs a pair here.
Pictures drawFarmPanelGlyphs() {
  return {
      named("stav", status()),         named("pareni", mating()),        named("zabitm", killYoung()),
      named("samec", buyMale()),        named("samice", buyFemales()),    named("zabitv", killAdults()),
      named("postavit", build(false)),  named("bvelka", build(true)),     named("zatravnit", grassOver()),
      named("odstrelit", blast()),      named("spalit", burn()),          named("zavodnit", irrigate()),
  };
}

}  // namespace art
