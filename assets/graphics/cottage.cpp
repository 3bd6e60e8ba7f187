// The witch's cottage: a crooked, dark hut standing on a pair of chicken legs.
#include "building_parts.h"
#include "pictures.h"
#include "terrain.h"

namespace art {

QImage drawCottageSheet() {
  QImage cell = grassTile(2);
  Pixels p(cell);
  constexpr QRgb kDarkWood = 0xff4a3626, kDarkSeam = 0xff30221a, kMoss = 0xff4e5a2a, kMossDark = 0xff343e1c;
  constexpr QRgb kLeg = 0xffd8a040, kGlow = 0xffc8e050;
  p.blob(16, 27, 15, 5, 0xff3e6a2a, 0xff3e6a2a);  // withered ground
  p.blob(16, 29, 11, 2.5, pal::kShadow, pal::kShadow);
  // In these rows 'l' stands for the leg colour, while the drop emblem takes the same letter from
  // the shared legend, so the legs need a legend of their own.
  const Legend legs = withCommon({{'l', kLeg}});
  p.sprite(8, 19, {"..kl....", "..kl....", "...kl...", "...kl...", "..kl....", ".kl.....", ".kl.....", "kllkl...", "l.l.l..."}, legs);
  p.sprite(18, 19, {"...lk...", "...lk...", "..lk....", "..lk....", "...lk...", "....lk..", "....lk..", "...lkllk", "...l.l.l"}, legs);
  // The hut keeps its own coordinates and is moved up as a whole by 3 rows: its lowest corner at
  // 23 lands on 20, just below the top of the legs at 19, so no gap opens between them.
  const Pixels hut = p.shifted(0, -3);
  hut.shape({{5, 23}, {6, 13}, {26, 11}, {25, 22}}, kDarkWood, pal::kOutline);
  for (int y = 15; y < 22; y += 3) hut.line(6, y + 1, 25, y - 1, kDarkSeam);
  hut.shape({{2, 15}, {11, 5}, {18, 4}, {29, 12}, {27, 14}}, kMoss, pal::kOutline);
  hut.line(8, 10, 14, 6, kMossDark);
  hut.line(16, 6, 24, 11, kMossDark);
  hut.box(21, 4, 3, 4, pal::kStoneDark, pal::kOutline);  // chimney, slightly askew
  hut.dot(23, 3, 0xff7ea060);
  hut.box(9, 15, 5, 5, kGlow, pal::kOutline);
  hut.fill(11, 16, 1, 3, pal::kOutline);
  hut.shape({{16, 22}, {16, 16}, {19, 15}, {21, 16}, {21, 22}}, pal::kCharcoal, pal::kOutline);
  hut.dot(20, 19, kGlow);
  // Painted through p, not hut, so it stays on the ground when the hut's height changes.
  p.sprite(27, 24, {"k.k", "kkk", "ykk", ".kk"}, symbols::legend());  // the black cat
  return cell;
}

}  // namespace art
