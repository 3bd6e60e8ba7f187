// Side-panel pictures of the family tab and the girl search.
#include "glyph_kit.h"

namespace art {

namespace {

using namespace glyph;

// Paints the small square pictures one function at a time: each starts from its own blank canvas
// of kPanelSize, draws on it through a Pixels view and hands the image back. The functions share
// no state, but inside a picture order counts, since later strokes cover earlier ones.
// drawFamilyPanelGlyphs calls them, ties each result to its name and supplies the indices that
// child() and girl() use on their colour tables.
QImage dog() {
  QImage image = blank(kPanelSize);
  Pixels p(image);
  p.sprite(0, 3,
           {"..kk...............", ".knnk...........k..", "knnNnkk.........kk.", "kbnnnnnk.......knk.",
            "knnnnnnkkkkkkkkknk.", ".kkknnnnnnnnnnnnk..", "...knnnnnnnnnnnnk..", "...knnnnnnnnnnnnk..",
            "...kntnnnnnnnntnk..", "...knk.kk..kk.knk..", "...knk..........knk", "...kk...........kk.",
            "...................", "..................."},
           commonLegend());
  // The sprite starts at y 3, so y 5 is its third row; the red pixel replaces one of the head's
  // and has to come after the sprite.
  p.fill(2, 5, 1, 1, pal::kRed);  // tongue
  return image;
}

QImage goThere() {  // a signpost with a heart on it
  QImage image = blank(kPanelSize);
  Pixels p(image);
  p.fill(8, 9, 3, 12, pal::kWoodDark);
  // Drawn after the post: the board reaches down to y 11 and hides the post's top, which starts at
  // y 9.
  p.shape({{1, 2}, {15, 2}, {20, 6.5}, {15, 11}, {1, 11}}, pal::kWoodLight, pal::kOutline);
  heart(p, 5, 3);
  return image;
}

QImage marry() {
  QImage image = blank(kPanelSize);
  Pixels p(image);
  ring(p, 7, 12, 6);
  ring(p, 14, 9, 6);
  p.blob(14, 3, 2, 1.6, pal::kSky, pal::kBlueDark);  // the stone
  return image;
}

QImage buyGift() {
  QImage image = blank(kPanelSize);
  Pixels p(image);
  gift(p, 1, 4, 13, 14, pal::kPurple, pal::kYellow);
  coin(p, 16, 16, 4);
  return image;
}

QImage breakUp() {
  QImage image = blank(kPanelSize);
  Pixels p = Pixels(image).zoomed(2);
  brokenHeart(p, 1, 2);
  return image;
}

QImage divorce() {  // the rings go apart
  QImage image = blank(kPanelSize);
  Pixels p(image);
  // Centres 11 apart with radius 5 keep the rings separate; in marry() they are about 7.6 apart
  // with radius 6, so they cross.
  ring(p, 5, 13, 5);
  ring(p, 16, 13, 5);
  p.sprite(8, 0, {"..k..", ".krk.", "krrrk", ".krk.", "krrrk", ".kk.."}, commonLegend());
  return image;
}

QImage newChild() {  // a baby in a cradle
  QImage image = blank(kPanelSize);
  Pixels p(image);
  p.shape({{0, 9}, {20, 9}, {17, 18}, {3, 18}}, pal::kWoodLight, pal::kOutline);
  p.fill(4, 19, 2, 2, pal::kWoodDark);
  p.fill(15, 19, 2, 2, pal::kWoodDark);
  childFace(p, 4, 0, pal::kGold, false);
  // The blanket hides whatever of the face reaches below y 9, so it follows childFace. The frame
  // comes last because its bottom edge lies on the blanket's lowest row, y 12.
  p.fill(1, 10, 19, 3, pal::kSky);
  p.frame(0, 9, 21, 4, pal::kOutline);
  return image;
}

QImage wedding(int tiers) {
  QImage image = blank(kPanelSize);
  cake(Pixels(image), tiers);
  return image;
}

QImage giftOfSize(int size) {
  QImage image = blank(kPanelSize);
  Pixels p(image);
  // Sizes 0, 1 and 2 give 11, 14 and 17 pixels. Taking h from 20 puts the tops at 9, 6 and 3, so
  // the three gifts stand on one base line.
  const int w = 11 + size * 3, h = 11 + size * 3;
  gift(p, 10 - w / 2, 20 - h, w, h, size == 0 ? pal::kBlue : size == 1 ? pal::kGreen : pal::kRed, pal::kYellow);
  return image;
}

// The slot runs from 0 to 4, the range of the hair table; the badge shows slot + 1. Slot 1 gives
// gold hair and the number 2.
QImage child(int slot) {
  static const QRgb hair[] = {pal::kWoodDark, pal::kGold, pal::kOrange, pal::kBlack, pal::kWood};
  QImage image = blank(kPanelSize);
  Pixels p(image);
  childFace(p, 0, 1, hair[slot], slot % 2 == 1);
  p.blob(16, 16, 4.5, 4.5, pal::kCream, pal::kOutline);  // the child's number
  letter(image, QRect(12, 12, 9, 9), QString::number(slot + 1), 9, pal::kBlueDark);
  return image;
}

QImage abandon() {  // a child walking off
  QImage image = blank(kPanelSize);
  Pixels p(image);
  childFace(p, 0, 0, pal::kWoodDark, false);
  arrow(p, 20, 16, Dir::kRight, 12, pal::kRed);
  return image;
}

QImage iWantHer() {
  QImage image = blank(kPanelSize);
  Pixels p = Pixels(image);
  // Only the heart goes through the doubled view; the tick uses p, whose coordinates are still
  // single pixels.
  heart(p.zoomed(2), 0, 0);
  check(p, 12, 14);
  return image;
}

QImage leave() {
  QImage image = blank(kPanelSize);
  exitDoor(Pixels(image), kPanelSize);
  return image;
}

// Both colour tables have three entries, so which must be 0, 1 or 2.
QImage girl(int which) {
  static const QRgb hair[] = {pal::kGold, pal::kWoodDark, pal::kBlack};
  static const QRgb ribbon[] = {pal::kRed, pal::kYellow, pal::kPink};
  QImage image = blank(kPanelSize);
  womanFace(Pixels(image), 3, 1, hair[which], ribbon[which], which == 1);
  return image;
}

}  // namespace

Pictures drawFamilyPanelGlyphs() {
  Pictures glyphs = {
      named("pes", dog()),           named("jittam", goThere()),     named("vzitse", marry()),
      named("darekk", buyGift()),    named("rozejitse", breakUp()),  named("rozvestse", divorce()),
      named("diten", newChild()),    named("svatbam", wedding(1)),   named("svatbas", wedding(2)),
      named("svatbav", wedding(3)),  named("darekm", giftOfSize(0)), named("dareks", giftOfSize(1)),
      named("darekv", giftOfSize(2)), named("opustit", abandon()),   named("tuchci", iWantHer()),
      named("odejit", leave()),
  };
  // The bound must match the hair table in child(). Names count from 1, like the number drawn in
  // the picture: slot 0 becomes dite1.
  for (int slot = 0; slot < 5; ++slot) glyphs.push_back(named(QString("dite%1").arg(slot + 1), child(slot)));
  for (int which = 0; which < 3; ++which) glyphs.push_back(named(QString("zena%1").arg(which + 1), girl(which)));
  return glyphs;
}

}  // namespace art
