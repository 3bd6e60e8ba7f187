#pragma once
// Small drawing kit for pixel art: exact pixels, no smoothing, optional integer zoom.
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "palette.h"

namespace art {

// Deterministic generator: the same sources always draw the same pictures.
class Rng {
 public:
  explicit Rng(uint32_t seed);
  uint32_t next();
  int below(int n);
  bool chance(int percent) { return below(100) < percent; }

 private:
  uint32_t state_;
};

QImage canvas(int width, int height, QRgb fill);

// ASCII pixel art: each character is looked up in a legend; '.' and ' ' leave the pixel alone.
using SpriteRows = std::vector<std::string_view>;
using Legend = std::map<char, QRgb>;
const Legend& commonLegend();
Legend withCommon(const Legend& extra);

class Pixels {
 public:
  explicit Pixels(QImage& image, int x = 0, int y = 0, int scale = 1);
  Pixels shifted(int dx, int dy) const;  // in design units
  Pixels zoomed(int factor) const;

  void dot(int x, int y, QRgb c) const;
  void fill(int x, int y, int w, int h, QRgb c) const;
  void frame(int x, int y, int w, int h, QRgb c) const;
  void box(int x, int y, int w, int h, QRgb inside, QRgb edge = pal::kOutline) const;
  void line(int x0, int y0, int x1, int y1, QRgb c) const;
  void disc(double cx, double cy, double rx, double ry, QRgb c) const;
  void blob(double cx, double cy, double rx, double ry, QRgb inside, QRgb edge = pal::kOutline) const;
  void polygon(const std::vector<QPointF>& points, QRgb c) const;
  void shape(const std::vector<QPointF>& points, QRgb inside, QRgb edge = pal::kOutline) const;
  void sprite(int x, int y, const SpriteRows& rows, const Legend& legend) const;
  // Scatter single pixels over a rectangle: `count` dots of random colours from `colours`.
  void speckle(int x, int y, int w, int h, int count, const std::vector<QRgb>& colours, Rng& rng) const;

  QImage& image() const { return *image_; }
  int scale() const { return scale_; }

 private:
  template <typename Inside>
  void paintMask(int x0, int y0, int x1, int y1, Inside inside, QRgb fill, QRgb edge, bool outlined) const;

  QImage* image_;
  int x_, y_, scale_;
};

// Text in a box; smooth false gives hard-edged glyph pixels for keyed pictures.
QFont makeFont(const QString& family, int pixelSize, bool bold, bool smooth);
void drawText(QImage& image, const QRectF& box, const QString& text, const QFont& font, QRgb colour,
              int flags = Qt::AlignCenter);
// Text with a dark rim, for titles over pictures.
void drawOutlinedText(QImage& image, const QRectF& box, const QString& text, const QFont& font, QRgb fill,
                      QRgb rim, double rimWidth, int flags = Qt::AlignCenter);

// Copy one cell into a sheet laid out row by row.
void placeCell(QImage& sheet, int index, const QImage& cell);

// Pixels of `key` inside `area` that cannot be reached from the area's border through `key` pixels.
int countEnclosed(const QImage& image, const QRect& area, QRgb key);

}  // namespace art
