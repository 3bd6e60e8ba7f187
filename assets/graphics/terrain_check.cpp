// Build-time check that the shore pieces keep to the corner model: every corner pixel shows the
// corner's kind, and any two patterns that may lie side by side agree along their common edge.
#include "terrain.h"

namespace art {

namespace {

QImage patternOf(const QImage& sheet, int code) {
  return sheet.copy((code % 6) * kTile, (code / 6) * kTile, kTile, kTile);
}

// Codes that carry a corner pattern and meet shores: grass, water and the fourteen pieces.
std::vector<int> cornerCodes() {
  std::vector<int> codes = {0, 4};
  for (int code = 20; code <= 33; ++code) codes.push_back(code);
  return codes;
}

// Pixels along the shared edge whose land/water kind differs; a pixel or two of slack at the
// crossing point is allowed.
int seamMismatches(const QImage& a, const QImage& b, bool horizontal) {
  int mismatches = 0;
  for (int i = 0; i < kTile; ++i) {
    const QRgb left = horizontal ? a.pixel(kTile - 1, i) : a.pixel(i, kTile - 1);
    const QRgb right = horizontal ? b.pixel(0, i) : b.pixel(i, 0);
    if (looksLikeWater(left) != looksLikeWater(right)) ++mismatches;
  }
  return mismatches;
}

}  // namespace

bool looksLikeWater(QRgb colour) { return qBlue(colour) > qGreen(colour) && qBlue(colour) > qRed(colour) + 40; }

QStringList checkTerrainSheet(const QImage& sheet) {
  QStringList faults;
  for (int code : cornerCodes()) {
    const Corners c = *cornersOf(code);
    const QImage p = patternOf(sheet, code);
    const struct { bool water; int x, y; const char* name; } probes[] = {
        {c.nw, 0, 0, "NW"}, {c.ne, kTile - 1, 0, "NE"}, {c.sw, 0, kTile - 1, "SW"}, {c.se, kTile - 1, kTile - 1, "SE"}};
    for (const auto& probe : probes)
      if (looksLikeWater(p.pixel(probe.x, probe.y)) != probe.water)
        faults << QString("Teren %1: corner %2 should be %3").arg(code).arg(probe.name).arg(probe.water ? "water" : "land");
  }
  for (int a : cornerCodes())
    for (int b : cornerCodes()) {
      const Corners ca = *cornersOf(a), cb = *cornersOf(b);
      const QImage pa = patternOf(sheet, a), pb = patternOf(sheet, b);
      if (ca.ne == cb.nw && ca.se == cb.sw && seamMismatches(pa, pb, true) > 2)
        faults << QString("Teren %1 | %2: east-west seam does not join").arg(a).arg(b);
      if (ca.sw == cb.nw && ca.se == cb.ne && seamMismatches(pa, pb, false) > 2)
        faults << QString("Teren %1 / %2: north-south seam does not join").arg(a).arg(b);
    }
  return faults;
}

}  // namespace art
