// Shore pieces: the shoreline comes from a water field that depends, on each edge, only on that
// edge's two corners. Neighbours that agree on their shared corners therefore meet seamlessly.
#include <cmath>
#include <numbers>

#include "paint_kit.h"
#include "terrain.h"

namespace art {

namespace {

constexpr double kShoreLine = 0.5;    // water from here up
constexpr double kShallowTop = 0.57;  // light water below this
constexpr double kSandFrom = 0.40;    // beach between this and the shore line

double waterField(const Corners& c, double u, double v, int code) {
  const double wNW = (1 - u) * (1 - v), wNE = u * (1 - v), wSW = (1 - u) * v, wSE = u * v;
  const bool diagonal = c.nw == c.se && c.ne == c.sw && c.nw != c.ne;
  double f;
  if (diagonal)  // two separate coves, not a cross
    f = c.nw ? std::max(wNW, wSE) : std::max(wNE, wSW);
  else
    f = c.nw * wNW + c.ne * wNE + c.sw * wSW + c.se * wSE;
  // A gentle wobble that vanishes on the edges keeps the line natural without breaking the seams.
  const double pi = std::numbers::pi, phase = code * 1.7;
  const double bump = std::sin(pi * u) * std::sin(pi * v);
  return f + 0.08 * bump * std::sin(2 * pi * (1.5 * u + 0.8 * v) + phase) * std::cos(2 * pi * (0.7 * u - 1.3 * v) + phase);
}

}  // namespace

QImage shoreTile(int code) {
  const Corners corners = *cornersOf(code);
  const QImage grass = grassTile(0), water = waterTile(code % 4);
  QImage tile = canvas(kTile, kTile, pal::kGrass);
  Rng rng(300 + code);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const double f = waterField(corners, (x + 0.5) / kTile, (y + 0.5) / kTile, code);
      QRgb colour;
      if (f >= kShallowTop) colour = water.pixel(x, y);
      else if (f >= kShoreLine) colour = f < kShoreLine + 0.02 ? pal::kFoam : pal::kWaterShallow;
      else if (f >= kSandFrom) colour = rng.chance(18) ? pal::kSandDark : pal::kSand;
      else colour = grass.pixel(x, y);
      tile.setPixel(x, y, colour);
    }
  return tile;
}

}  // namespace art
