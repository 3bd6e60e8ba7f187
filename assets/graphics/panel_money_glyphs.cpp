// Side-panel pictures of the money, employee and other tabs.
#include "glyph_kit.h"

namespace art {

namespace {

using namespace glyph;

// Draws the button pictures out of a few repeated motifs: coins and coin stacks, people, houses,
// arrows and plus or minus signs. Most functions take a flag or mode that swaps one motif, so
// related buttons differ in a single visible point. The staff pictures share staff(), which
// worker() then paints over. drawMoneyPanelGlyphs picks the arguments and names the results, and
// so holds the meaning of the bare numbers passed as modes.
void calendar(const Pixels& p, int x, int y, QRgb top) {
  p.box(x, y, 12, 12, pal::kCream, pal::kOutline);
  p.fill(x + 1, y + 1, 10, 3, top);
  // Dots at every second pixel, three rows of five, starting two rows below the coloured strip.
  // The last one falls on x + 10, y + 10, just inside the 12 pixel frame.
  for (int j = y + 6; j < y + 11; j += 2)
    for (int i = x + 2; i < x + 11; i += 2) p.dot(i, j, pal::kGreyDark);
}

QImage statement(int which) {  // this year, last year, whole game
  QImage image = blank(kPanelSize);
  Pixels p(image);
  // The whole-game picture shares nothing with the other two and leaves early: three stacks on one
  // base line grow from 3 to 6 to 8 coins.
  if (which == 2) {
    coinStack(p, 0, 20, 3);
    coinStack(p, 6, 20, 6);
    coinStack(p, 12, 20, 8);
    return image;
  }
  calendar(p, 1, 1, which == 0 ? pal::kRed : pal::kGrey);
  coin(p, 15, 15, 5);
  // The position given to an arrow is its tip: a left arrow starts at x 0 here, an up arrow at y 0
  // in bank().
  if (which == 1) arrow(p, 0, 18, Dir::kLeft, 8, pal::kBlue);
  return image;
}

QImage livingStandard() {
  QImage image = blank(kPanelSize);
  Pixels p(image);
  house(p, 0, 6, 13, 14, pal::kPlaster, pal::kTile);
  arrow(p, 17, 0, Dir::kUp, 16, pal::kGreen);
  return image;
}

// The flags are independent and give four pictures: borrow turns the arrow and its colour,
// everything replaces the single coin with two stacks.
QImage bank(bool borrow, bool everything) {
  QImage image = blank(kPanelSize);
  Pixels p(image);
  if (everything) {
    coinStack(p, 0, 20, 5);
    coinStack(p, 6, 20, 7);
  } else {
    coin(p, 6, 14, 6);
  }
  if (borrow) arrow(p, 17, 20, Dir::kDown, 18, pal::kGreen);
  else arrow(p, 17, 0, Dir::kUp, 18, pal::kRed);
  return image;
}

// A helmet of 0 means no hat; the palette's colours are opaque and so never 0. A null badge means
// none. The badge is pushed into the bottom-right corner by its own size, so sprites of different
// sizes fit without changes here.
QImage staff(QRgb shirt, QRgb helmet, const SpriteRows* badge) {
  QImage image = blank(kPanelSize);
  Pixels p(image);
  person(p, 0, 3, shirt, pal::kWoodDark);
  if (helmet) hat(p, 0, 1, helmet);
  if (badge) p.sprite(kPanelSize - symbols::widthOf(*badge), kPanelSize - symbols::heightOf(*badge), *badge, symbols::legend());
  return image;
}

QImage worker() {
  QImage image = staff(pal::kOrange, pal::kYellow, nullptr);
  Pixels p(image);
  p.line(19, 2, 14, 16, pal::kWoodDark);  // a shovel
  // The blade comes after the handle and covers its lower end, from y 15 down.
  p.box(12, 15, 5, 5, pal::kMetal, pal::kOutline);
  return image;
}

QImage hiring(int mode) {  // 0 hire, 1 fire, 2 fire all without work
  QImage image = blank(kPanelSize);
  Pixels p(image);
  // The grey figure is drawn first because it stands behind: the blue one, lower and further left,
  // may cover part of it.
  if (mode == 2) {
    person(p, 8, 3, pal::kGrey, pal::kBlack);
    person(p, 0, 4, pal::kBlue, pal::kWoodDark);
  } else {
    person(p, 0, 3, pal::kBlue, pal::kWoodDark);
  }
  if (mode == 0) plus(p, 16, 5);
  else cross(p, 16, 5, 3);
  return image;
}

QImage fairWages() {
  QImage image = blank(kPanelSize);
  Pixels p(image);
  coinStack(p, 1, 20, 4);
  coinStack(p, 8, 20, 4);
  arrow(p, 18, 1, Dir::kUp, 14, pal::kGreen);
  p.fill(1, 8, 16, 1, pal::kOutline);  // the wanted level
  return image;
}

QImage plot(bool buy) {
  QImage image = blank(kPanelSize);
  Pixels p(image);
  field(p, 0, 5, 15, 15);
  // The coin overlaps the field's lower right corner, so it goes on afterwards.
  coin(p, 15, 15, 5);
  if (buy) plus(p, 16, 4);
  else minus(p, 16, 4);
  return image;
}

QImage donate() {  // an open hand offering a coin
  QImage image = blank(kPanelSize);
  Pixels p(image);
  coin(p, 10, 6, 5);
  p.shape({{0, 14}, {6, 13}, {12, 14}, {19, 11}, {20, 13}, {13, 18}, {4, 19}, {0, 18}}, 0xfff0c8a0, pal::kOutline);
  // The sleeve is laid over the wrist, hiding the hand's outline on its left side.
  p.fill(0, 14, 3, 6, pal::kBlue);
  return image;
}

QImage newspaper() {
  QImage image = blank(kPanelSize);
  Pixels p(image);
  p.box(1, 2, 19, 17, pal::kCream, pal::kOutline);
  p.fill(3, 4, 15, 3, pal::kBlack);
  p.box(3, 9, 6, 6, pal::kSky, pal::kOutline);
  // Four lines, at y 9, 11, 13 and 15, level with the photo and its caption on the left.
  for (int y = 9; y < 17; y += 2) p.fill(11, y, 7, 1, pal::kGrey);
  p.fill(3, 16, 6, 1, pal::kGrey);
  return image;
}

QImage food() {  // bread and an apple
  QImage image = blank(kPanelSize);
  Pixels p(image);
  p.blob(8, 13, 8, 5, pal::kWoodLight, pal::kOutline);
  for (int x = 4; x < 13; x += 3) p.line(x, 10, x + 2, 12, pal::kWood);
  p.blob(16, 15, 4.5, 4.5, pal::kRed, pal::kOutline);
  p.dot(15, 13, 0xfff07060);
  p.fill(16, 9, 1, 3, pal::kWoodDark);
  p.fill(17, 9, 2, 1, pal::kGreen);
  return image;
}

QImage repairAll() {  // hammer and wrench crossed
  QImage image = blank(kPanelSize);
  Pixels p(image);
  // Two strokes one pixel apart make a handle two pixels thick; the wrench below does the same.
  for (int i = 0; i < 2; ++i) p.line(3 + i, 18, 16 + i, 5, pal::kWoodDark);
  p.shape({{13, 1}, {20, 8}, {17, 11}, {10, 4}}, pal::kMetal, pal::kOutline);  // hammer head
  for (int i = 0; i < 2; ++i) p.line(4 + i, 4, 17 + i, 17, pal::kMetalDark);
  p.blob(4, 4, 3.5, 3.5, pal::kMetal, pal::kOutline);  // wrench jaw
  // Two pixels of the key colour cut the jaw open towards the corner, since the buttons drop that
  // colour.
  p.dot(3, 3, pal::kGlyphKey);
  p.dot(2, 2, pal::kGlyphKey);
  return image;
}

QImage inspection() {  // a magnifying glass over a house
  QImage image = blank(kPanelSize);
  Pixels p(image);
  house(p, 0, 2, 13, 14, pal::kPlaster, pal::kTile);
  // The lens is filled with an opaque colour, so it hides the corner of the house behind it.
  p.blob(13, 11, 5, 5, pal::kGlass, pal::kOutline);
  p.dot(11, 9, pal::kCream);
  for (int i = 0; i < 2; ++i) p.line(16 + i, 15, 19 + i, 19, pal::kWoodDark);
  return image;
}

}  // namespace

// The badges are passed by address, which the symbols functions allow by returning references;
// staff() uses the pointer only during the call. The vet's 0 is the "no hat" value.
Pictures drawMoneyPanelGlyphs() {
  return {
      named("penizet", statement(0)),      named("penizem", statement(1)),      named("penizec", statement(2)),
      named("zu", livingStandard()),       named("pujcit", bank(true, false)),  named("vratit", bank(false, false)),
      named("pujcitv", bank(true, true)),  named("vratitv", bank(false, true)), named("delnik", worker()),
      named("elektr", staff(pal::kGreyDark, pal::kOrange, &symbols::bolt())),
      named("vodar", staff(pal::kBlueDark, pal::kBlue, &symbols::drop())),
      named("veter", staff(pal::kCream, 0, &symbols::redCross())),
      named("najmout", hiring(0)),         named("propustit", hiring(1)),       named("propustitv", hiring(2)),
      named("pmin", fairWages()),          named("pozemekk", plot(true)),       named("pozemekp", plot(false)),
      named("darovat", donate()),          named("noviny", newspaper()),        named("jidlo", food()),
      named("opravitvse", repairAll()),    named("statici", inspection()),
  };
}

}  // namespace art
