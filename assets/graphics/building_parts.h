#pragma once
// Pieces that the building, temple and house pictures are put together from.
#include "farm_symbols.h"
#include "paint_kit.h"

namespace art::parts {

QImage grassGround(int width, int height);  // tiled from the terrain's grass
QImage waterGround(int width, int height);  // tiled from the terrain's water

void shadow(const Pixels& p, int x, int y, int w, int h);
// Cream sign board centred on cx with its top at y, holding the emblem.
void emblemBoard(const Pixels& p, int cx, int y, const SpriteRows& emblem);
void planks(const Pixels& p, int x, int y, int w, int h, QRgb wood, QRgb seam, bool vertical);
void bricks(const Pixels& p, int x, int y, int w, int h, QRgb brick, QRgb mortar);
void gableRoof(const Pixels& p, int left, int right, int eaveY, int apexY, QRgb roof, QRgb dark);
void hipRoof(const Pixels& p, int left, int right, int eaveY, int topY, int inset, QRgb roof, QRgb dark);
void window(const Pixels& p, int x, int y, int w, int h, bool lit = false);
void door(const Pixels& p, int x, int y, int w, int h, QRgb wood = pal::kWoodDark);
void fence(const Pixels& p, int x, int y, int length, bool horizontal);
void tree(const Pixels& p, int x, int y, int radius);
void bush(const Pixels& p, int x, int y);
void flowers(const Pixels& p, int x, int y, int w, int h, Rng& rng);
void smoke(const Pixels& p, int x, int y);
void hayBale(const Pixels& p, int x, int y);
void path(const Pixels& p, int x, int y, int w, int h);

}  // namespace art::parts
