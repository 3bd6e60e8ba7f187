// Pictures of the six main-menu buttons (32 x 32) and the eight toolbar buttons (22 x 22).
#include "glyph_kit.h"

namespace art {

namespace {

using namespace glyph;

// The stem is painted over the soil so that it looks rooted in it, and the leaves then cover the
// stem where they join.
QImage newGame() {  // a seedling on fresh soil
  QImage image = blank(kMenuSize);
  Pixels p(image);
  p.blob(16, 27, 13, 4, pal::kWood, pal::kOutline);
  p.fill(15, 10, 2, 16, pal::kGreenDark);
  p.shape({{16, 18}, {6, 12}, {4, 16}, {10, 20}}, pal::kGreen, pal::kOutline);
  p.shape({{17, 14}, {26, 7}, {28, 11}, {22, 16}}, pal::kGreen, pal::kOutline);
  p.sprite(22, 1, {"...k...", "..kyk..", "kkyyykk", ".kyyyk.", "..kyk..", "...k..."}, commonLegend());
  return image;
}

// Painted from back to front. The front flap comes last and starts at y 14, so only the upper part
// of the page shows above it.
QImage oldGame() {  // an open folder holding a saved page
  QImage image = blank(kMenuSize);
  Pixels p(image);
  p.box(3, 7, 11, 4, pal::kGoldDark, pal::kOutline);
  p.box(3, 9, 26, 19, pal::kGoldDark, pal::kOutline);
  page(p, 7, 4, 17, 18);
  p.shape({{2, 28}, {6, 14}, {31, 14}, {27, 28}}, pal::kYellow, pal::kOutline);
  return image;
}

// The holes lie in rows 7 to 8 and 23 to 24, clear of the picture window, which takes rows 10 to
// 21.
QImage intro() {  // a film frame with a play mark
  QImage image = blank(kMenuSize);
  Pixels p(image);
  p.box(2, 5, 28, 22, pal::kGreyDark, pal::kOutline);
  for (int x = 4; x < 29; x += 4) {
    p.fill(x, 7, 2, 2, pal::kSilver);
    p.fill(x, 23, 2, 2, pal::kSilver);
  }
  p.box(4, 10, 24, 12, pal::kSky, pal::kOutline);
  p.shape({{12, 11}, {21, 16}, {12, 21}}, pal::kRed, pal::kOutline);
  return image;
}

// The two rods are drawn after the sheet to hide its top and bottom edges. The star ends at row 9,
// above the first text line at 12.
QImage creditsGlyph() {  // a scroll of names with a star
  QImage image = blank(kMenuSize);
  Pixels p(image);
  p.box(6, 4, 20, 24, pal::kCream, pal::kOutline);
  p.box(4, 2, 24, 4, pal::kWoodLight, pal::kOutline);
  p.box(4, 26, 24, 4, pal::kWoodLight, pal::kOutline);
  for (int y = 12; y < 25; y += 3) p.fill(9, y, 14, 1, pal::kGrey);
  p.sprite(12, 5, {"...k...", "..kyk..", "kkyyykk", ".kyyyk.", ".kk.kk."}, commonLegend());
  return image;
}

// All measures derive from size, because the sign serves both button sets: size 32 gives radius 15
// and letter size 24, size 22 gives radius 10 and letter size 16.
QImage helpSign(int size) {
  QImage image = blank(size);
  circleSign(Pixels(image), size / 2.0, size / 2.0, size / 2.0 - 1, pal::kBlue);
  letter(image, image.rect(), "?", size * 3 / 4, pal::kCream);
  return image;
}

QImage quit(int size) {
  QImage image = blank(size);
  exitDoor(Pixels(image), size);
  return image;
}

// The rings go on after the red header because they overlap its top row. The days form three rows
// of four dots, and the arrow is painted last, over the page.
QImage nextQuarter() {  // calendar page with an arrow onwards
  QImage image = blank(kToolSize);
  Pixels p(image);
  p.box(1, 3, 15, 16, pal::kCream, pal::kOutline);
  p.fill(2, 4, 13, 4, pal::kRed);
  for (int x : {4, 11}) p.fill(x, 1, 2, 4, pal::kOutline);
  for (int y = 10; y < 18; y += 3)
    for (int x = 3; x < 15; x += 3) p.dot(x, y, pal::kGreyDark);
  arrow(p, 21, 15, Dir::kRight, 9, pal::kGreen);
  return image;
}

QImage nextPlot() {
  QImage image = blank(kToolSize);
  Pixels p(image);
  field(p, 1, 3, 14, 14);
  arrow(p, 21, 12, Dir::kRight, 10, pal::kYellow);
  return image;
}

// The shutter shares the disk's top edge and the label its bottom edge, so moving either one
// leaves a double outline.
QImage save() {  // a floppy disk
  QImage image = blank(kToolSize);
  Pixels p(image);
  p.box(2, 2, 18, 18, pal::kBlue, pal::kOutline);
  p.box(6, 2, 10, 6, pal::kSilver, pal::kOutline);
  p.fill(12, 3, 2, 4, pal::kBlueDark);
  p.box(5, 11, 12, 9, pal::kCream, pal::kOutline);
  p.fill(7, 14, 8, 1, pal::kGrey);
  p.fill(7, 16, 8, 1, pal::kGrey);
  return image;
}

// Teeth come first, so the round body covers their inner parts and joins them into one wheel. They
// touch rows 0 and 21, the full height of the picture.
QImage settings() {  // a gear
  QImage image = blank(kToolSize);
  Pixels p(image);
  for (int i = 0; i < 8; ++i) {
    const int teeth[][2] = {{9, 0}, {15, 3}, {18, 9}, {15, 15}, {9, 18}, {3, 15}, {0, 9}, {3, 3}};
    p.box(teeth[i][0], teeth[i][1], 4, 4, pal::kMetal, pal::kOutline);
  }
  p.blob(11, 11, 7.5, 7.5, pal::kMetal, pal::kOutline);
  // The hole is painted in the key colour, as a Pixels can only set colours, not erase. Being
  // ringed by the gear, it is the kind of area countEnclosed counts for that key.
  p.blob(11, 11, 3, 3, pal::kGlyphKey, pal::kOutline);
  p.fill(7, 6, 3, 1, pal::kSilver);
  return image;
}

QImage backToMenu() {  // the menu board and a way back to it
  QImage image = blank(kToolSize);
  Pixels p(image);
  p.box(7, 1, 14, 19, pal::kWoodLight, pal::kOutline);
  for (int y = 4; y < 18; y += 4) p.box(9, y, 10, 3, pal::kCream, pal::kOutline);
  arrow(p, 0, 15, Dir::kLeft, 10, pal::kRed);
  return image;
}

// Centre and radius are fixed for the 22-pixel size, unlike helpSign, so this one can't simply be
// reused for the main menu.
QImage about() {
  QImage image = blank(kToolSize);
  circleSign(Pixels(image), 11, 11, 10, pal::kGreen);
  letter(image, image.rect(), "i", 17, pal::kCream, true);
  return image;
}

}  // namespace

// Help and quit appear twice, drawn afresh at each size and not scaled.
Pictures drawMenuGlyphs() {
  return {
      named("menu_nova", newGame()),        named("menu_stara", oldGame()),           named("menu_intro", intro()),
      named("menu_credits", creditsGlyph()), named("menu_napoveda", helpSign(kMenuSize)), named("menu_konec", quit(kMenuSize)),
      named("tool_ctvrtleti", nextQuarter()), named("tool_pozemek", nextPlot()),        named("tool_ulozit", save()),
      named("tool_nastaveni", settings()),  named("tool_menu", backToMenu()),          named("tool_konec", quit(kToolSize)),
      named("tool_napoveda", helpSign(kToolSize)), named("tool_ohre", about()),
  };
}

// The program passes in the menu and panel glyphs joined in one list, and a returned fault makes
// it exit with 1.
QStringList checkGlyphs(const Pictures& glyphs) { return glyph::checkGlyphSet(glyphs); }

}  // namespace art
