/*
 * Draws the motifs for button pictures and then checks finished sets of them. A button starts from
 * blank, which fills it with the key colour, gets motifs painted over each other in calling order,
 * and is wrapped by named with the path it will be stored under. Painting the key colour again
 * later makes a hole, which ring and person rely on. checkGlyphSet reads the name back from that
 * path to know which size to expect, so name prefixes and sizes belong together.
 */
#include "glyph_kit.h"

#include <QHash>

namespace art::glyph {

QImage blank(int size) { return canvas(size, size, pal::kGlyphKey); }

NamedPicture named(const QString& name, const QImage& image) { return {"Bmp/Menu/" + name + ".bmp", image}; }

void arrow(const Pixels& p, int x, int y, Dir dir, int length, QRgb fill) {
  // Drawn pointing right with its tip at the origin, then turned.
  auto put = [&](int along, int across, QRgb c) {
    switch (dir) {
      case Dir::kRight: p.dot(x - along, y + across, c); break;
      case Dir::kLeft: p.dot(x + along, y + across, c); break;
      case Dir::kDown: p.dot(x + across, y - along, c); break;
      case Dir::kUp: p.dot(x + across, y + along, c); break;
    }
  };
  // The ranges reach one pixel past the arrow for its outline: a = -1 is the dark pixel in front
  // of the tip, a = length the row that closes the shaft.
  for (int a = -1; a <= length; ++a)
    for (int c = -4; c <= 4; ++c) {
      // The head widens by a pixel on both sides per step, from 1 pixel at a = 0 to 9 at a = 4; at
      // a = 2 it fills c = -2..2 and the outline takes c = -3 and 3.
      const bool head = a < 5 && std::abs(c) <= a;
      const bool shaft = a >= 5 && a < length && std::abs(c) <= 1;
      const bool edgeHead = a < 6 && std::abs(c) <= a + 1 && !head;
      const bool edgeShaft = a >= 4 && a <= length && std::abs(c) <= 2 && !shaft && !head;
      if (head || shaft) put(a, c, fill);
      else if ((edgeHead && std::abs(c) <= 5) || edgeShaft) put(a, c, pal::kOutline);
    }
}

void plus(const Pixels& p, int cx, int cy, QRgb fill) {
  // Both dark bars go down before the coloured ones; finished one after the other, the second
  // outline would cut through the first bar's colour.
  p.fill(cx - 1, cy - 4, 3, 9, pal::kOutline);
  p.fill(cx - 4, cy - 1, 9, 3, pal::kOutline);
  p.fill(cx, cy - 3, 1, 7, fill);
  p.fill(cx - 3, cy, 7, 1, fill);
}

void minus(const Pixels& p, int cx, int cy, QRgb fill) {
  p.fill(cx - 4, cy - 1, 9, 3, pal::kOutline);
  p.fill(cx - 3, cy, 7, 1, fill);
}

void cross(const Pixels& p, int cx, int cy, int half, QRgb fill) {
  for (int d = -half; d <= half; ++d) {
    for (int w = -1; w <= 1; ++w) {
      p.dot(cx + d + w, cy + d, pal::kOutline);
      p.dot(cx + d + w, cy - d, pal::kOutline);
    }
  }
  // One step shorter at both ends, so the dark strokes close off the tips: with half = 4 the
  // outline spans 9 rows and the colour 7.
  for (int d = -half + 1; d <= half - 1; ++d) {
    p.dot(cx + d, cy + d, fill);
    p.dot(cx + d, cy - d, fill);
  }
}

void check(const Pixels& p, int x, int y) {
  p.sprite(x, y, {"......kk", ".....kek", "kk..kek.", "keekek..", ".keek...", "..kk...."}, commonLegend());
}

void coin(const Pixels& p, double cx, double cy, double r) {
  p.blob(cx, cy, r, r, pal::kGold, pal::kGoldDark);
  p.disc(cx - r * 0.3, cy - r * 0.3, r * 0.35, r * 0.35, pal::kYellow);
  p.fill(int(cx), int(cy - r * 0.5), 1, int(r), pal::kGoldDark);
}

void coinStack(const Pixels& p, int x, int bottom, int count) {
  for (int i = 0; i < count; ++i) {
    // Coins are 3 rows high but rise by 2, so neighbours share an edge row. With bottom = 20 the
    // first covers rows 17 to 19 and the second 15 to 17.
    const int y = bottom - 3 - i * 2;
    p.box(x, y, 9, 3, pal::kGold, pal::kGoldDark);
    p.fill(x + 1, y + 1, 3, 1, pal::kYellow);
  }
}

void heart(const Pixels& p, int x, int y, QRgb fill) {
  p.sprite(x, y, {".kk.kk.", "krrkrrk", "krrrrrk", ".krrrk.", "..krk..", "...k..."}, withCommon({{'r', fill}}));
}

void brokenHeart(const Pixels& p, int x, int y) {
  p.sprite(x, y, {".kk..kk..", "krrk.krrk", "krrk.krrk", ".krk.krk.", "..kk.kk..", "...k.k..."}, commonLegend());
}

void ring(const Pixels& p, double cx, double cy, double r) {
  p.blob(cx, cy, r, r, pal::kGold, pal::kGoldDark);
  // The hole is painted in the key colour, so a ring wipes out what was beneath it; draw things
  // inside it afterwards.
  p.blob(cx, cy, r - 2, r - 2, pal::kGlyphKey, pal::kGoldDark);
  p.dot(int(cx - r * 0.6), int(cy - r * 0.6), pal::kYellow);
}

void gift(const Pixels& p, int x, int y, int w, int h, QRgb paper, QRgb ribbon) {
  p.box(x, y + 3, w, h - 3, paper, pal::kOutline);
  p.box(x - 1, y + 2, w + 2, 3, paper, pal::kOutline);
  p.fill(x + w / 2 - 1, y + 2, 2, h - 2, ribbon);
  p.fill(x + 1, y + 3, w - 2, 1, ribbon);
  p.sprite(x + w / 2 - 4, y - 1, {".kk..kk.", "kyykkyyk", ".kkkkkk."}, withCommon({{'y', ribbon}}));  // the bow
}

void cake(const Pixels& p, int tiers) {
  const int widths[] = {17, 13, 9};
  int y = 18;
  // Tiers rise by 4 but are 5 high, so they share a line. Three tiers start at rows 14, 10 and 6,
  // and the heart then sits at row 0; widths has three entries, so tiers must not exceed 3.
  for (int t = 0; t < tiers; ++t) {
    const int w = widths[t], x = 10 - w / 2;
    y -= 4;
    p.box(x, y, w, 5, pal::kCream, pal::kOutline);
    p.fill(x + 1, y + 1, w - 2, 1, pal::kPink);
  }
  p.fill(1, 18, 19, 2, pal::kSilver);  // the plate
  p.frame(1, 18, 19, 2, pal::kOutline);
  heart(p, 7, y - 6);
}

void person(const Pixels& p, int x, int y, QRgb shirt, QRgb hair) {
  p.blob(x + 5.5, y + 13, 6, 4.5, shirt, pal::kOutline);
  p.blob(x + 5.5, y + 5, 4, 4.5, 0xfff0c8a0, pal::kOutline);
  p.fill(x + 3, y + 1, 6, 2, hair);
  p.dot(x + 4, y + 5, pal::kOutline);
  p.dot(x + 7, y + 5, pal::kOutline);
  p.fill(x, y + 17, 12, 1, pal::kGlyphKey);  // keep the bust cut straight
}

void hat(const Pixels& p, int x, int y, QRgb colour) {
  p.box(x + 1, y, 10, 3, colour, pal::kOutline);
  p.fill(x - 1, y + 2, 14, 2, colour);
  p.frame(x - 1, y + 2, 14, 2, pal::kOutline);
}

void childFace(const Pixels& p, int x, int y, QRgb hair, bool girl) {
  p.blob(x + 6.5, y + 7, 6.5, 6, 0xfff4d0b0, pal::kOutline);
  p.fill(x + 3, y + 1, 7, 3, hair);
  p.dot(x + 6, y + 4, hair);
  if (girl) {
    p.blob(x + 1, y + 5, 2, 2.5, hair, pal::kOutline);
    p.blob(x + 12, y + 5, 2, 2.5, hair, pal::kOutline);
  }
  p.dot(x + 4, y + 7, pal::kOutline);
  p.dot(x + 9, y + 7, pal::kOutline);
  p.fill(x + 5, y + 10, 4, 1, pal::kRedDark);
  p.dot(x + 3, y + 9, pal::kPink);
  p.dot(x + 10, y + 9, pal::kPink);
}

void womanFace(const Pixels& p, int x, int y, QRgb hair, QRgb ribbon, bool curls) {
  p.blob(x + 7.5, y + 10, 7.5, 9.5, hair, pal::kOutline);  // hair behind
  if (curls)
    for (int i = 0; i < 4; ++i) p.blob(x + 1 + i * 4.3, y + 17, 2.2, 2.2, hair, pal::kOutline);
  p.blob(x + 7.5, y + 9, 5, 6, 0xfff4d0b0, pal::kOutline);
  p.fill(x + 3, y + 3, 9, 3, hair);
  p.dot(x + 5, y + 8, pal::kOutline);
  p.dot(x + 9, y + 8, pal::kOutline);
  p.fill(x + 6, y + 12, 3, 1, pal::kRed);
  p.box(x + 10, y + 2, 3, 3, ribbon, pal::kOutline);
}

void house(const Pixels& p, int x, int y, int w, int h, QRgb wall, QRgb roof) {
  const int roofH = w / 2;
  p.box(x + 1, y + roofH, w - 2, h - roofH, wall, pal::kOutline);
  p.shape({{double(x - 1), double(y + roofH + 1)}, {x + w / 2.0, double(y)}, {double(x + w + 1), double(y + roofH + 1)}}, roof,
          pal::kOutline);
  p.box(x + w / 2 - 1, y + h - 4, 3, 4, pal::kWoodDark, pal::kOutline);
}

void field(const Pixels& p, int x, int y, int w, int h) {
  p.box(x, y, w, h, pal::kGrass, pal::kOutline);
  for (int j = y + 2; j < y + h - 1; j += 3) p.fill(x + 1, j, w - 2, 1, pal::kGrassDeep);
}

void page(const Pixels& p, int x, int y, int w, int h) {
  p.box(x, y, w, h, pal::kCream, pal::kOutline);
  for (int j = y + 3; j < y + h - 2; j += 3) p.fill(x + 2, j, w - 4, 1, pal::kGrey);
}

void flame(const Pixels& p, int x, int y) {
  p.sprite(x, y,
           {"....k......", "...kok.....", "...koyk..k.", "..koyok.kok", ".koyyyokkok", ".koyyyyooyk", "koyywyyyyok",
            "koywwwyyyok", "koyywwyyok.", ".koyyyyyok.", "..kkkkkkk.."},
           commonLegend());
}

void circleSign(const Pixels& p, double cx, double cy, double r, QRgb fill) {
  p.blob(cx, cy, r, r, fill, pal::kOutline);
  p.disc(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.25, 0xffd8e8ff);
}

void letter(QImage& image, const QRect& box, const QString& text, int pixelSize, QRgb colour, bool serif) {
  drawText(image, box, text, makeFont(serif ? "Liberation Serif" : "Liberation Sans", pixelSize, true, false), colour);
}

void exitDoor(const Pixels& p, int size) {
  const int s = size;
  p.box(s / 8, s / 8, s / 2, s - s / 4, pal::kWoodDark, pal::kOutline);       // frame
  p.shape({{s / 8.0 + 1, s / 8.0 + 1}, {s * 0.45, s * 0.22}, {s * 0.45, s * 0.9}, {s / 8.0 + 1, s - s / 8.0 - 1}},
          pal::kWood, pal::kOutline);                                        // door swung open
  // The tip lies at size - 2 because the arrow's outline takes one more pixel: at 32 the tip is
  // column 30 and the outline column 31, the last one.
  arrow(p, s - 2, s / 2, Dir::kRight, s / 2, pal::kGreen);
}

QStringList checkGlyphSet(const Pictures& glyphs) {
  QStringList faults;
  QHash<QByteArray, QString> seen;
  for (const NamedPicture& glyph : glyphs) {
    const QString name = glyph.path.section('/', -1);
    const QImage& image = glyph.image;
    // Anything without the menu_ or tool_ prefix counts as a side-panel picture, so a menu button
    // with a misspelt prefix shows up as a size fault.
    const int expected = name.startsWith("menu_") ? kMenuSize : name.startsWith("tool_") ? kToolSize : kPanelSize;
    if (image.width() != expected || image.height() != expected)
      faults << QString("%1: %2 x %3, expected %4").arg(name).arg(image.width()).arg(image.height()).arg(expected);
    if (image.pixel(0, image.height() - 1) != pal::kGlyphKey) faults << name + ": bottom-left pixel is not the key colour";
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) drawn += image.pixel(x, y) != pal::kGlyphKey;
    // Less than a fifth drawn is a fault: a 21 x 21 glyph has 441 pixels, so 88 fail (440 < 441)
    // and 89 pass.
    if (drawn * 5 < image.width() * image.height()) faults << name + ": almost empty";
    // QByteArray copies the pixels, and two pictures count as alike if their raw bytes match.
    const QByteArray bits(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()));
    if (seen.contains(bits)) faults << name + ": looks exactly like " + seen[bits];
    // insert replaces the name stored for equal bytes, so a third twin is reported against the
    // second, not the first.
    seen.insert(bits, name);
  }
  return faults;
}

}  // namespace art::glyph

namespace art {

Pictures drawPanelGlyphs() {
  Pictures glyphs = drawFarmPanelGlyphs();
  // Elements of an initializer list are const, so the loop takes a copy of a group that its
  // pictures can be moved out of.
  for (Pictures group : {drawFamilyPanelGlyphs(), drawMoneyPanelGlyphs()})
    for (NamedPicture& glyph : group) glyphs.push_back(std::move(glyph));
  return glyphs;
}

}  // namespace art
