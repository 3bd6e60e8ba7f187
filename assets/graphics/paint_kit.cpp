/*
 * Paints exact pixels into an image through a movable, zoomable pen, and adds text, sheet assembly
 * and a search for closed-in areas. Shapes, lines and sprites all end in dot, which applies offset
 * and zoom and drops whatever falls off the image. A Pixels keeps only a pointer to its image, so
 * shifted and zoomed copies draw on the same one, and it must outlive them. Text goes through
 * QPainter instead and takes image pixels, not design units. Random scatter draws from the
 * caller's Rng, so the order of calls shapes the picture.
 */
#include "paint_kit.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace art {

// The multiplication spreads neighbouring seeds far apart, wrapping at 32 bits: seed 0 gives
// 0x9E3779B9 and seed 1 gives 0x3C6EF36A. Zero is replaced because the shifts and xors in next
// would stay at zero for good.
Rng::Rng(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
  if (state_ == 0) state_ = 1;
}

uint32_t Rng::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// Gives 0 to n - 1. For n of zero or less it returns 0 without advancing the generator, so later
// draws don't move.
int Rng::below(int n) { return n <= 0 ? 0 : int(next() % uint32_t(n)); }

QImage canvas(int width, int height, QRgb fill) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

// Each capital is the dark shade of its small letter, as with 'r' and 'R'.
const Legend& commonLegend() {
  static const Legend legend = {
      {'k', pal::kOutline}, {'b', pal::kBlack},  {'w', pal::kCream},    {'r', pal::kRed},
      {'R', pal::kRedDark}, {'o', pal::kOrange}, {'y', pal::kYellow},   {'Y', pal::kYellowDark},
      {'g', pal::kGrey},    {'G', pal::kGreyDark}, {'s', pal::kSilver}, {'u', pal::kBlue},
      {'U', pal::kBlueDark}, {'l', pal::kSky},   {'p', pal::kPink},     {'P', pal::kPinkDark},
      {'n', pal::kWood},    {'N', pal::kWoodDark}, {'t', pal::kWoodLight}, {'e', pal::kGreen},
      {'E', pal::kGreenDark}, {'a', pal::kGold}, {'A', pal::kGoldDark}, {'v', pal::kPurple},
  };
  return legend;
}

// Entries in extra win over common ones with the same key; the shared legend itself is untouched.
Legend withCommon(const Legend& extra) {
  Legend merged = commonLegend();
  for (const auto& [key, colour] : extra) merged[key] = colour;
  return merged;
}

Pixels::Pixels(QImage& image, int x, int y, int scale) : image_(&image), x_(x), y_(y), scale_(scale) {}

// The offset is multiplied by the current scale: at scale 2, a shift of 3 moves 6 image pixels.
Pixels Pixels::shifted(int dx, int dy) const { return Pixels(*image_, x_ + dx * scale_, y_ + dy * scale_, scale_); }

Pixels Pixels::zoomed(int factor) const { return Pixels(*image_, x_, y_, scale_ * factor); }

// One design unit becomes a block of scale x scale pixels: with origin 16 and scale 2, x = 5
// covers columns 26 and 27. Clipping is done per pixel, so a shape may hang over the image's edge.
void Pixels::dot(int x, int y, QRgb c) const {
  const int px = x_ + x * scale_, py = y_ + y * scale_;
  for (int j = 0; j < scale_; ++j)
    for (int i = 0; i < scale_; ++i) {
      const int ix = px + i, iy = py + j;
      if (ix >= 0 && iy >= 0 && ix < image_->width() && iy < image_->height()) image_->setPixel(ix, iy, c);
    }
}

void Pixels::fill(int x, int y, int w, int h, QRgb c) const {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) dot(x + i, y + j, c);
}

void Pixels::frame(int x, int y, int w, int h, QRgb c) const {
  // Without this, a zero height would still paint rows at y and y - 1.
  if (w <= 0 || h <= 0) return;
  fill(x, y, w, 1, c);
  fill(x, y + h - 1, w, 1, c);
  fill(x, y, 1, h, c);
  fill(x + w - 1, y, 1, h, c);
}

void Pixels::box(int x, int y, int w, int h, QRgb inside, QRgb edge) const {
  fill(x, y, w, h, inside);
  frame(x, y, w, h, edge);
}

// Bresenham's line, both ends included. dy is held negative, and e2 is taken once so that both
// tests see the same error. From (0,0) to (3,1) it paints (0,0), (1,0), (2,1), (3,1).
void Pixels::line(int x0, int y0, int x1, int y1, QRgb c) const {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    dot(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

// A pixel is border when one of its four direct neighbours lies outside, so the outline eats into
// the shape and never enlarges it. The test asks inside, not the image, so what was painted before
// has no effect.
template <typename Inside>
void Pixels::paintMask(int x0, int y0, int x1, int y1, Inside inside, QRgb fillColour, QRgb edge,
                       bool outlined) const {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (!inside(x, y)) continue;
      const bool border = outlined && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1));
      dot(x, y, border ? edge : fillColour);
    }
}

void Pixels::disc(double cx, double cy, double rx, double ry, QRgb c) const {
  blob(cx, cy, rx, ry, c, c);
}

void Pixels::blob(double cx, double cy, double rx, double ry, QRgb inside, QRgb edge) const {
  auto in = [&](int x, int y) {
    const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
    return nx * nx + ny * ny <= 1.0;
  };
  paintMask(int(std::floor(cx - rx)) - 1, int(std::floor(cy - ry)) - 1, int(std::ceil(cx + rx)) + 1,
            int(std::ceil(cy + ry)) + 1, in, inside, edge, inside != edge);
}

void Pixels::polygon(const std::vector<QPointF>& points, QRgb c) const { shape(points, c, c); }

// The odd-even rule leaves holes where the outline crosses over itself.
void Pixels::shape(const std::vector<QPointF>& points, QRgb inside, QRgb edge) const {
  const QPolygonF poly(QList<QPointF>(points.begin(), points.end()));
  const QRectF bounds = poly.boundingRect();
  auto in = [&](int x, int y) { return poly.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill); };
  paintMask(int(std::floor(bounds.left())) - 1, int(std::floor(bounds.top())) - 1, int(std::ceil(bounds.right())) + 1,
            int(std::ceil(bounds.bottom())) + 1, in, inside, edge, inside != edge);
}

// The first row sets the width. A row of another length or an unknown key throws, which main
// reports as a failed drawing.
void Pixels::sprite(int x, int y, const SpriteRows& rows, const Legend& legend) const {
  const size_t width = rows.empty() ? 0 : rows.front().size();
  for (size_t j = 0; j < rows.size(); ++j) {
    if (rows[j].size() != width) throw std::logic_error("ragged sprite row " + std::to_string(j));
    for (size_t i = 0; i < rows[j].size(); ++i) {
      const char key = rows[j][i];
      if (key == '.' || key == ' ') continue;
      const auto found = legend.find(key);
      if (found == legend.end()) throw std::logic_error(std::string("sprite colour missing: ") + key);
      dot(x + int(i), y + int(j), found->second);
    }
  }
}

// Dots may coincide, so fewer than count can show. colours must not be empty, since below(0) still
// returns index 0.
void Pixels::speckle(int x, int y, int w, int h, int count, const std::vector<QRgb>& colours, Rng& rng) const {
  for (int n = 0; n < count; ++n) {
    const int px = x + rng.below(w), py = y + rng.below(h);
    dot(px, py, colours[size_t(rng.below(int(colours.size())))]);
  }
}

QFont makeFont(const QString& family, int pixelSize, bool bold, bool smooth) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setStyleStrategy(smooth ? QFont::PreferAntialias : QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

void drawText(QImage& image, const QRectF& box, const QString& text, const QFont& font, QRgb colour, int flags) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing, font.styleStrategy() != QFont::NoAntialias);
  painter.setFont(font);
  painter.setPen(QColor::fromRgb(colour));
  painter.drawText(box, flags, text);
}

void drawOutlinedText(QImage& image, const QRectF& box, const QString& text, const QFont& font, QRgb fill, QRgb rim,
                      double rimWidth, int flags) {
  // Lay the text out once to find where the box's alignment puts it, then stroke and fill its outline.
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setFont(font);
  const QRectF placed = painter.boundingRect(box, flags, text);
  const QFontMetricsF metrics(font);
  QPainterPath path;
  // addText expects the baseline, hence the ascent added to the top of the box.
  path.addText(placed.left(), placed.top() + metrics.ascent(), font, text);
  // The stroke is centred on the letter's edge and the later fill hides its inner half, so the
  // width is doubled to leave rimWidth visible outside.
  painter.setPen(QPen(QColor::fromRgb(rim), rimWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgb(fill));
  painter.drawPath(path);
}

// The sheet must be at least as wide as the cell, or perRow is 0 and the division fails. Cells of
// one sheet need equal sizes.
void placeCell(QImage& sheet, int index, const QImage& cell) {
  const int perRow = sheet.width() / cell.width();
  QPainter painter(&sheet);
  painter.drawImage((index % perRow) * cell.width(), (index / perRow) * cell.height(), cell);
}

// Floods inward from the border, then counts the key pixels not reached. Steps go in four
// directions, so a diagonal gap doesn't let the flood through. Marking before pushing keeps a
// pixel from being queued twice.
int countEnclosed(const QImage& image, const QRect& area, QRgb key) {
  const int w = area.width(), h = area.height();
  std::vector<char> seen(size_t(w * h), 0);
  std::vector<QPoint> todo;
  auto keyAt = [&](int x, int y) { return image.pixel(area.left() + x, area.top() + y) == key; };
  auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h || seen[size_t(y * w + x)] || !keyAt(x, y)) return;
    seen[size_t(y * w + x)] = 1;
    todo.push_back({x, y});
  };
  for (int x = 0; x < w; ++x) { visit(x, 0); visit(x, h - 1); }
  for (int y = 0; y < h; ++y) { visit(0, y); visit(w - 1, y); }
  while (!todo.empty()) {
    const QPoint p = todo.back();
    todo.pop_back();
    visit(p.x() + 1, p.y()); visit(p.x() - 1, p.y()); visit(p.x(), p.y() + 1); visit(p.x(), p.y() - 1);
  }
  int enclosed = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (keyAt(x, y) && !seen[size_t(y * w + x)]) ++enclosed;
  return enclosed;
}

}  // namespace art
