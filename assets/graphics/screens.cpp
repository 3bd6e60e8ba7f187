// The pictures of the screen sequence: company logo, game logo (also behind the main menu),
// game over and credits, all 512 x 384 like the map view.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "paint_kit.h"
#include "pictures.h"

namespace art {

namespace {

// Composes four pictures of one fixed size from simple scenery: gradient skies, wavy hills,
// clouds, a barn, a fence and trees. Each screen paints its scene back to front inside an inner
// block, and the QPainter ends with that block. Only then do the text helpers get the image
// itself, because Qt allows a single active painter on an image at a time. Barn, fence and tree
// take a flag for decay, which lets the game logo and the game over screen use the same parts.
constexpr int kWidth = 512, kHeight = 384;
const QString kSerif = "Liberation Serif", kSans = "Liberation Sans";

// Gives an opaque colour, whatever the alpha byte says; the places that need transparency build a
// QColor directly.
QColor colour(QRgb rgb) { return QColor::fromRgb(rgb); }

void sky(QPainter& p, QRgb top, QRgb bottom) {
  QLinearGradient g(0, 0, 0, kHeight);
  g.setColorAt(0, colour(top));
  // The lower colour is reached at 0.7 of the height, about y 269, and stays the same from there
  // down.
  g.setColorAt(0.7, colour(bottom));
  p.fillRect(0, 0, kWidth, kHeight, g);
}

// Fills everything from a wavy line down to the bottom edge, so a nearer hill must be drawn after
// a farther one. The phase shifts the wave sideways, to keep the ridges from running in parallel;
// a full wave is about 565 pixels long.
void hill(QPainter& p, double baseY, double amplitude, double phase, QRgb fill) {
  QPainterPath path(QPointF(0, kHeight));
  path.lineTo(0, baseY);
  // The last step starts at x 512 and ends at 576, past the right edge, so no gap is left there.
  // With base 250, amplitude 18 and phase 0 the first piece climbs from y 250 to about 238.
  for (int x = 0; x <= kWidth; x += 64) {
    const double y = baseY - amplitude * std::sin((x + phase) / 90.0);
    path.quadTo(x + 32, y - amplitude * 0.3, x + 64, baseY - amplitude * std::sin((x + 64 + phase) / 90.0));
  }
  path.lineTo(kWidth, kHeight);
  path.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(colour(fill));
  p.drawPath(path);
}

void cloud(QPainter& p, double x, double y, double size, QRgb fill) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour(fill));
  // Three overlapping ellipses; the whole reaches about one and a half sizes to each side of x, so
  // size 26 at x 90 covers roughly 51 to 130.
  p.drawEllipse(QPointF(x, y), size, size * 0.6);
  p.drawEllipse(QPointF(x + size * 0.8, y + size * 0.1), size * 0.75, size * 0.5);
  p.drawEllipse(QPointF(x - size * 0.8, y + size * 0.15), size * 0.7, size * 0.45);
}

// A barn seen from the front; `ruined` tilts it and breaks the roof.
void barn(QPainter& p, double x, double y, double w, double h, bool ruined) {
  // The barn is drawn in its own coordinates, 0 to w and 0 to h. Moving before rotating makes the
  // ruin lean about its own top left corner and not that of the picture; the restore at the end
  // undoes both, and the pen and brush too.
  p.save();
  p.translate(x, y);
  if (ruined) p.rotate(-4);
  const QRgb wall = ruined ? 0xff7a4a40 : pal::kBarnRed;
  p.setPen(QPen(colour(pal::kOutline), 2));
  p.setBrush(colour(wall));
  p.drawPolygon(QPolygonF({{0, h}, {0, h * 0.35}, {w * 0.5, 0}, {w, h * 0.35}, {w, h}}));
  p.setBrush(colour(ruined ? 0xff4a3a30 : pal::kBarnRedDark));
  p.drawRect(QRectF(w * 0.33, h * 0.5, w * 0.34, h * 0.5));
  p.setPen(QPen(colour(pal::kCream), 3));
  p.drawLine(QPointF(w * 0.33, h * 0.5), QPointF(w * 0.67, h));
  if (!ruined) p.drawLine(QPointF(w * 0.67, h * 0.5), QPointF(w * 0.33, h));
  p.setPen(QPen(colour(pal::kSlate), 6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-4, h * 0.38), QPointF(w * 0.5, -3));
  if (ruined) {
    // The right slope of a ruin starts at 0.62 of the width and not at the ridge; the dark polygon
    // fills the gap as a hole.
    p.drawLine(QPointF(w * 0.62, h * 0.05), QPointF(w + 4, h * 0.38));
    p.setPen(Qt::NoPen);
    p.setBrush(colour(0xff2a2420));
    p.drawPolygon(QPolygonF({{w * 0.5, h * 0.05}, {w * 0.66, h * 0.12}, {w * 0.58, h * 0.3}, {w * 0.45, h * 0.2}}));
  } else {
    p.drawLine(QPointF(w * 0.5, -3), QPointF(w + 4, h * 0.38));
  }
  p.restore();
}

void fence(QPainter& p, double x0, double x1, double y, QRgb wood, bool broken) {
  p.setPen(QPen(colour(wood), 4));
  // A broken fence tilts the posts whose x divides by 3. With steps of 22 that is every third one:
  // from 170 they are 192, 258 and so on.
  for (double x = x0; x <= x1; x += 22) p.drawLine(QPointF(x, y), QPointF(x + (broken && int(x) % 3 == 0 ? 6 : 0), y - 26));
  p.drawLine(QPointF(x0, y - 18), QPointF(x1, y - (broken ? 8 : 18)));
  if (!broken) p.drawLine(QPointF(x0, y - 8), QPointF(x1, y - 8));
}

void tree(QPainter& p, double x, double y, double size, bool bare) {
  p.setPen(QPen(colour(bare ? 0xff3a3028 : pal::kWoodDark), size * 0.18, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(x, y), QPointF(x, y - size));
  if (bare) {
    p.setPen(QPen(colour(0xff3a3028), size * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, y - size * 0.7), QPointF(x - size * 0.4, y - size * 1.1));
    p.drawLine(QPointF(x, y - size * 0.8), QPointF(x + size * 0.45, y - size * 1.2));
    p.drawLine(QPointF(x, y - size), QPointF(x + size * 0.1, y - size * 1.35));
    return;
  }
  p.setPen(Qt::NoPen);
  p.setBrush(colour(pal::kGreenDark));
  p.drawEllipse(QPointF(x, y - size * 1.2), size * 0.55, size * 0.6);
  p.setBrush(colour(pal::kGreen));
  p.drawEllipse(QPointF(x - size * 0.12, y - size * 1.3), size * 0.4, size * 0.42);
}

QImage companyLogo() {
  QImage image = canvas(kWidth, kHeight, pal::kBlack);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(kWidth / 2.0, 150, 300);
    glow.setColorAt(0, colour(0xff24406a));
    glow.setColorAt(1, colour(0xff0a1020));
    p.fillRect(image.rect(), glow);
  }
  // The studio's mark: a sunflower made of big square pixels over three furrows.
  Pixels mark(image, 192, 40, 8);
  // Cells of 8 pixels: the mark is 16 cells or 128 pixels wide, and starting at 192 centres it in
  // 512. The stalk comes before the petals, and the lowest petal covers its top.
  mark.fill(7, 8, 2, 8, pal::kGreen);
  mark.fill(4, 11, 3, 2, pal::kGreen);
  mark.fill(9, 12, 3, 2, pal::kGreen);
  for (int i = 0; i < 8; ++i) {
    const int petals[][2] = {{7, 0}, {10, 1}, {11, 4}, {10, 7}, {7, 8}, {4, 7}, {3, 4}, {4, 1}};
    mark.fill(petals[i][0], petals[i][1], 2, 2, i % 2 ? pal::kYellow : pal::kGold);
  }
  mark.fill(5, 2, 6, 6, pal::kYellow);
  mark.fill(6, 3, 4, 4, pal::kWoodDark);
  mark.fill(6, 3, 1, 1, pal::kWood);
  // Each furrow is one cell shorter at both ends than the one above: 16, 14 and 12 cells.
  for (int row = 0; row < 3; ++row) mark.fill(row, 16 + row, 16 - 2 * row, 1, row % 2 ? pal::kWood : pal::kWoodDark);
  drawOutlinedText(image, QRectF(0, 205, kWidth, 70), "Polní Pixel", makeFont(kSerif, 58, true, true), pal::kYellow,
                   0xff3a2a10, 3);
  drawText(image, QRectF(0, 275, kWidth, 30), "herní dílna", makeFont(kSans, 22, false, true), pal::kSilver);
  drawText(image, QRectF(0, 330, kWidth, 30), "uvádí", makeFont(kSerif, 20, false, true), pal::kGrey);
  return image;
}

QImage gameLogo() {
  QImage image = canvas(kWidth, kHeight, pal::kSky);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, 0xff4a90d8, 0xffc8e8f8);
    QRadialGradient sun(420, 70, 60);
    sun.setColorAt(0, colour(0xfffff4b0));
    sun.setColorAt(0.5, colour(0xfff8d848));
    // Same yellow as the stop before, but fully transparent. Beyond the radius Qt repeats the last
    // stop, so filling the whole picture leaves the rest of the sky unchanged.
    sun.setColorAt(1, QColor(248, 216, 72, 0));
    p.fillRect(image.rect(), sun);
    cloud(p, 90, 70, 26, 0xfff4f8fc);
    cloud(p, 300, 45, 20, 0xffeef4fa);
    hill(p, 250, 18, 0, 0xff7cc050);
    hill(p, 290, 14, 120, 0xff5aa23a);
    barn(p, 330, 196, 110, 100, false);
    tree(p, 80, 300, 50, false);
    tree(p, 130, 290, 36, false);
    fence(p, 180, 500, 330, pal::kWoodLight, false);
    hill(p, 350, 8, 40, 0xff4a8a30);
    // Furrows of a field in the front.
    p.setPen(QPen(colour(0xff3e7828), 3));
    // The lines are 7 pixels apart on the left and 9 on the right, so they fan out slightly.
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(0, 360 + i * 7), QPointF(kWidth, 352 + i * 9));
  }
  drawOutlinedText(image, QRectF(0, 40, kWidth, 130), "Brumo", makeFont(kSerif, 120, true, true), pal::kGold,
                   0xff4a2a0a, 5);
  drawOutlinedText(image, QRectF(0, 160, kWidth, 40), "hospodaření na vlastním statku", makeFont(kSerif, 26, true, true),
                   pal::kCream, 0xff2a3a18, 2.5);
  return image;
}

QImage gameOver() {
  QImage image = canvas(kWidth, kHeight, pal::kGreyDark);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, 0xff30343c, 0xff7a7e86);
    cloud(p, 100, 60, 40, 0xff4a4e56);
    cloud(p, 330, 40, 50, 0xff50545c);
    cloud(p, 460, 90, 30, 0xff44484f);
    hill(p, 260, 14, 60, 0xff5a6a48);
    barn(p, 260, 170, 130, 110, true);
    tree(p, 110, 300, 70, true);
    fence(p, 170, 480, 320, 0xff5a4a3a, true);
    hill(p, 330, 6, 10, 0xff4a5a3c);
    p.setPen(QPen(QColor(200, 210, 230, 120), 1.5));  // rain
    // The seed is a constant, not the clock, so nothing here changes the rain from run to run.
    // Both coordinates come from one stream; swapping them would give another pattern.
    Rng rng(77);
    for (int i = 0; i < 160; ++i) {
      const double x = rng.below(kWidth + 60), y = rng.below(kHeight);
      p.drawLine(QPointF(x, y), QPointF(x - 6, y + 16));
    }
  }
  drawOutlinedText(image, QRectF(0, 30, kWidth, 110), "Konec hry", makeFont(kSerif, 84, true, true), 0xffd84a3a,
                   0xff1a1010, 4);
  drawText(image, QRectF(0, 340, kWidth, 30), "Statek zpustl. Zkus to znovu!", makeFont(kSerif, 22, true, true),
           pal::kSilver);
  return image;
}

QImage credits() {
  QImage image = canvas(kWidth, kHeight, pal::kBlack);
  {
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, kHeight);
    g.setColorAt(0, colour(0xff1e3a1a));
    g.setColorAt(1, colour(0xff0c1a0a));
    p.fillRect(image.rect(), g);
    p.setPen(QPen(colour(pal::kGoldDark), 3));
    p.drawRect(QRectF(12, 12, kWidth - 24, kHeight - 24));
  }
  drawOutlinedText(image, QRectF(0, 22, kWidth, 70), "Brumo", makeFont(kSerif, 60, true, true), pal::kGold, 0xff3a2a0a, 3);
  // The texts are kept as UTF-8 bytes and need fromUtf8 below for their accented letters.
  const struct { const char* role; const char* who; } lines[] = {
      {"Program a pravidla", "Vývojový tým Brumo"}, {"Grafika", "kresleno kódem"},     {"Hudba", "syntetizováno kódem"},
      {"Zvuky", "syntetizováno kódem"},             {"Texty a mapy", "Vývojový tým Brumo"}, {"Studio", "Polní Pixel"},
  };
  const QFont role = makeFont(kSans, 17, false, true), who = makeFont(kSerif, 21, true, true);
  // Six rows at steps of 36 begin at y 100 to 280 and end at 308, just above the thanks at 318. A
  // seventh would run into it.
  int y = 100;
  for (const auto& line : lines) {
    // Roles end at x 246 and names start at 266, which leaves a gutter of 20 pixels around the
    // middle.
    drawText(image, QRectF(0, y, kWidth / 2 - 10, 28), QString::fromUtf8(line.role), role, pal::kSilver,
             Qt::AlignRight | Qt::AlignVCenter);
    drawText(image, QRectF(kWidth / 2 + 10, y, kWidth / 2 - 10, 28), QString::fromUtf8(line.who), who, pal::kCream,
             Qt::AlignLeft | Qt::AlignVCenter);
    y += 36;
  }
  drawText(image, QRectF(0, 318, kWidth, 26), "Děkujeme, že hrajete!", makeFont(kSerif, 20, true, true), pal::kYellow);
  drawText(image, QRectF(0, 346, kWidth, 20), "Kliknutím se vrátíte do menu", makeFont(kSans, 14, false, true), pal::kGrey);
  return image;
}

}  // namespace

// The paths carry folder and extension in full, unlike the bare names of the panel glyphs.
Pictures drawScreens() {
  return {{"Animace/Logo1.jpg", companyLogo()},
          {"Animace/Logo2.jpg", gameLogo()},
          {"Animace/Gameover.jpg", gameOver()},
          {"Animace/Credits.jpg", credits()}};
}

}  // namespace art
