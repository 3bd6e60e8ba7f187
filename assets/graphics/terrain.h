#pragma once
// The terrain sheet "Teren": 36 patterns of 32 x 32, pattern index = terrain code.
#include <QImage>
#include <QStringList>
#include <optional>

namespace art {

constexpr int kTile = 32;

// Which corners of a tile are water; grass, pond and burnt ground are all land, rock has no pattern.
struct Corners {
  bool nw, ne, sw, se;
};
std::optional<Corners> cornersOf(int terrainCode);

QImage grassTile(int variant);
QImage waterTile(int variant);
QImage shoreTile(int code);  // codes 20..33
QImage drawTerrainSheet();

// Colour test shared by the self-check: open water and shallows are blue, sand and grass are not.
bool looksLikeWater(QRgb colour);
// Empty when every shore piece's corners and seams agree with the corner model.
QStringList checkTerrainSheet(const QImage& sheet);

}  // namespace art
