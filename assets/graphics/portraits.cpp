// Portraits of the player (H1..H6, men) and of the partners and girls (M1..M8, women), 105 x 105,
// each face set apart by its shape, skin, hair, eyes and a few accessories.
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "paint_kit.h"
#include "pictures.h"

namespace art {

namespace {

// Turns Face records into painted portraits. men() and women() build the records, and portrait()
// runs one record through a fixed stack of layers, from the backdrop to the accessories, that
// share a single QPainter. Positions are offsets from the face centre and mostly scale with the
// half sizes in the record, so one set of drawing functions serves narrow and broad faces alike.
// drawPortraits numbers the results by their place in the two lists, which makes the order of the
// records part of the output.
constexpr int kSize = 105;
// The centre is halfway across but a little above the middle, which leaves room for the shoulders.
constexpr double kCx = 52.5, kCy = 50;

// Long, curly long, ponytail, bun and braids are painted twice: a mass in hairBehind() and the
// shared fringe in hairOnTop(). The other styles exist only on top. A new style without cases of
// its own would get the fringe and nothing behind the head.
enum class Hair { kShort, kSpiky, kReceding, kCurlyShort, kLong, kBob, kPonytail, kBun, kBraids, kCurlyLong, kPixie };

// man() and woman() fill the fields by position up to style, so their order here must match those
// two lists. The flags after it default to false and are switched on by name in men() and women().
struct Face {
  bool woman;
  QRgb skin, hair, eyes, shirt, background;
  double width, height;  // half sizes of the face oval
  Hair style;
  bool glasses = false, beard = false, moustache = false, freckles = false, earrings = false, hat = false, bow = false;
};

// The alpha byte of rgb has no effect; opacity comes from the second argument alone. The blush,
// the lenses and the thin hair pass less than 255 to let the layer below show through.
QColor c(QRgb rgb, int alpha = 255) {
  QColor colour = QColor::fromRgb(rgb);
  colour.setAlpha(alpha);
  return colour;
}

void background(QPainter& p, const Face& f) {
  // The light sits behind the head, above the centre. The radius of 80 is passed only in the
  // bottom corners, about 84 away, so just there the plain background colour is reached.
  QRadialGradient g(kCx, 40, 80);
  g.setColorAt(0, c(f.background).lighter(135));
  g.setColorAt(1, c(f.background));
  p.fillRect(0, 0, kSize, kSize, g);
}

// Runs before the shoulders and the head, which then cover the middle of these shapes and leave
// hair showing around them. Styles that have no hair at the back fall through to the default and
// draw nothing.
void hairBehind(QPainter& p, const Face& f) {
  p.setPen(Qt::NoPen);
  p.setBrush(c(f.hair));
  switch (f.style) {
    case Hair::kLong: p.drawRoundedRect(QRectF(kCx - f.width - 9, kCy - f.height - 6, 2 * f.width + 18, f.height * 2 + 36), 22, 22); break;
    case Hair::kCurlyLong:
      // A grid of three by three circles: i % 3 picks the column, i / 3 the row. For a half width
      // of 23 the columns are at x 23.5, 52.5 and 81.5 and the rows at y 38, 58 and 78; with
      // radius 15 the curls touch or overlap.
      for (int i = 0; i < 9; ++i)
        p.drawEllipse(QPointF(kCx - f.width - 6 + (i % 3) * (f.width + 6), kCy - 12 + (i / 3) * 20), 15, 15);
      break;
    case Hair::kBraids:
      // The two sides mirror each other. Beads 14 high at steps of 10 overlap into one plait.
      for (int side : {-1, 1})
        for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(kCx + side * (f.width + 2), kCy + 10 + i * 10), 6, 7);
      break;
    case Hair::kPonytail: p.drawEllipse(QPointF(kCx + f.width + 8, kCy - 4), 10, 22); break;
    case Hair::kBun: p.drawEllipse(QPointF(kCx, kCy - f.height - 8), 13, 11); break;
    default: break;
  }
}

void shoulders(QPainter& p, const Face& f) {
  p.setPen(QPen(c(f.skin).darker(115), 1));
  p.setBrush(c(f.skin).darker(108));
  // The neck starts 8 pixels above the chin, where the head will hide its top edge; the shirt
  // drawn next hides its lower end.
  p.drawRect(QRectF(kCx - 10, kCy + f.height - 8, 20, 22));
  p.setPen(Qt::NoPen);
  p.setBrush(c(f.shirt));
  // The centre lies 18 pixels below the picture, so only the upper arc shows: the shoulders begin
  // at y 85.
  p.drawEllipse(QPointF(kCx, kSize + 18), 50, 38);
  p.setBrush(c(f.shirt).darker(125));
  QPainterPath collar;
  collar.moveTo(kCx - 12, kSize - 18);
  collar.lineTo(kCx, kSize - 6);
  collar.lineTo(kCx + 12, kSize - 18);
  collar.lineTo(kCx + 16, kSize - 14);
  collar.lineTo(kCx, kSize);
  collar.lineTo(kCx - 16, kSize - 14);
  p.drawPath(collar);
}

void head(QPainter& p, const Face& f) {
  p.setPen(QPen(c(f.skin).darker(130), 1.2));
  p.setBrush(c(f.skin));
  // The ears are centred on the edge of the oval and come first, so the face hides their inner
  // halves.
  for (int side : {-1, 1}) p.drawEllipse(QPointF(kCx + side * f.width, kCy + 2), 6, 8);  // ears
  p.drawEllipse(QPointF(kCx, kCy), f.width, f.height);
  if (f.woman) {
    p.setPen(Qt::NoPen);
    p.setBrush(c(0xfff08080, 70));
    for (int side : {-1, 1}) p.drawEllipse(QPointF(kCx + side * f.width * 0.55, kCy + 10), 7, 4.5);
  }
  if (f.freckles) {
    p.setBrush(c(f.skin).darker(135));
    // The two remainders scatter the dots without chance: i from 0 to 4 gives offsets 10,6 then
    // 13,11 then 16,10 then 11,9 then 14,8, mirrored on the other cheek.
    for (int side : {-1, 1})
      for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(kCx + side * (10 + (i * 3) % 8), kCy + 6 + (i * 5) % 6), 1.0, 1.0);
  }
}

// Most styles build one closed outline in cap, painted by the last line. Receding and short curly
// hair are made of separate ellipses and return early, leaving cap unused. Smaller y is higher, so
// top - 14 lies above the skull.
void hairOnTop(QPainter& p, const Face& f) {
  p.setPen(Qt::NoPen);
  p.setBrush(c(f.hair));
  const double top = kCy - f.height, w = f.width;
  QPainterPath cap;
  switch (f.style) {
    case Hair::kShort:
      cap.moveTo(kCx - w - 1, kCy - 4);
      cap.cubicTo(kCx - w - 4, top - 14, kCx + w + 4, top - 14, kCx + w + 1, kCy - 4);
      cap.cubicTo(kCx + w - 6, top + 4, kCx - 4, top + 10, kCx - w - 1, kCy - 4);
      break;
    case Hair::kSpiky:
      cap.moveTo(kCx - w - 1, kCy - 6);
      // Seven spikes from one side of the head to the other, each with a notch just before its
      // tip. Odd ones are 4 pixels taller: with a half height of 29, top is 21 and the tips
      // alternate between y 11 and y 7.
      for (int i = 0; i <= 6; ++i) {
        const double x = kCx - w + i * (2 * w / 6.0);
        cap.lineTo(x - w / 6, top + 2);
        cap.lineTo(x, top - 10 - (i % 2) * 4);
      }
      cap.lineTo(kCx + w + 1, kCy - 6);
      cap.cubicTo(kCx + w - 6, top + 8, kCx - w + 6, top + 8, kCx - w - 1, kCy - 6);
      break;
    case Hair::kReceding:
      for (int side : {-1, 1}) p.drawEllipse(QPointF(kCx + side * (w - 3), kCy - 10), 7, 12);
      // Less opaque, so the skin shows through the thin hair on the crown.
      p.setBrush(c(f.hair, 120));
      p.drawEllipse(QPointF(kCx, top + 4), w * 0.6, 5);
      return;
    case Hair::kCurlyShort:
      for (int i = 0; i < 9; ++i) p.drawEllipse(QPointF(kCx - w + 2 + i * (2 * w - 4) / 8.0, top + 3 + (i % 2) * 3), 8, 8);
      return;
    case Hair::kPixie:
      cap.moveTo(kCx - w - 2, kCy);
      cap.cubicTo(kCx - w - 6, top - 16, kCx + w + 6, top - 12, kCx + w + 2, kCy - 8);
      cap.cubicTo(kCx + 4, top + 4, kCx - 10, top + 16, kCx - w - 2, kCy);
      break;
    case Hair::kBob:
      cap.moveTo(kCx - w - 6, kCy + 16);
      cap.cubicTo(kCx - w - 12, top - 18, kCx + w + 12, top - 18, kCx + w + 6, kCy + 16);
      cap.lineTo(kCx + w - 4, kCy + 16);
      cap.cubicTo(kCx + w - 2, top + 12, kCx - w + 2, top + 8, kCx - w + 4, kCy + 16);
      break;
    default:  // long, ponytail, bun, braids and curls: a parted fringe
      cap.moveTo(kCx - w - 3, kCy + 4);
      cap.cubicTo(kCx - w - 6, top - 16, kCx + w + 6, top - 16, kCx + w + 3, kCy + 4);
      cap.cubicTo(kCx + w - 4, top + 6, kCx + 6, top + 4, kCx, top + 8);
      cap.cubicTo(kCx - 6, top + 4, kCx - w + 4, top + 6, kCx - w - 3, kCy + 4);
      break;
  }
  p.drawPath(cap);
}

void features(QPainter& p, const Face& f) {
  // The factor 0.42 is repeated in accessories() to place the glasses; the two must stay equal or
  // the lenses slide off the eyes.
  const double eyeY = kCy - 1, eyeDx = f.width * 0.42;
  for (int side : {-1, 1}) {
    const double ex = kCx + side * eyeDx;
    p.setPen(QPen(c(pal::kOutline), 1));
    p.setBrush(c(pal::kCream));
    // White, iris, pupil and glint are stacked from large to small, so their order cannot change.
    p.drawEllipse(QPointF(ex, eyeY), 5.5, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(c(f.eyes));
    p.drawEllipse(QPointF(ex, eyeY), 3, 3.3);
    p.setBrush(c(pal::kBlack));
    p.drawEllipse(QPointF(ex, eyeY), 1.4, 1.6);
    p.setBrush(c(pal::kCream));
    p.drawEllipse(QPointF(ex + 1, eyeY - 1.2), 0.9, 0.9);
    p.setPen(QPen(c(f.hair).darker(115), f.woman ? 1.6 : 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(ex - 5, eyeY - 7 + (f.woman ? 0 : 1)), QPointF(ex + 5, eyeY - 8));
    if (f.woman) {  // lashes
      p.setPen(QPen(c(pal::kOutline), 1.2));
      p.drawLine(QPointF(ex + side * 5, eyeY - 2), QPointF(ex + side * 7, eyeY - 4));
    }
  }
  p.setPen(QPen(c(f.skin).darker(140), 1.6, Qt::SolidLine, Qt::RoundCap));  // nose
  // Without this the open curve of the nose would be filled with the cream left over from the
  // glint in the eye.
  p.setBrush(Qt::NoBrush);
  QPainterPath nose;
  nose.moveTo(kCx, eyeY + 3);
  nose.quadTo(kCx - 4, eyeY + 11, kCx + 1, eyeY + 12);
  p.drawPath(nose);
  // The beard goes between nose and mouth: it covers the area where the smile lies, so the mouth
  // has to be painted after it. The moustache comes after the mouth and rests just above it.
  if (f.beard) {
    p.setPen(Qt::NoPen);
    p.setBrush(c(f.hair));
    QPainterPath beard;
    beard.moveTo(kCx - f.width + 1, kCy + 2);
    beard.cubicTo(kCx - f.width + 4, kCy + f.height + 10, kCx + f.width - 4, kCy + f.height + 10, kCx + f.width - 1, kCy + 2);
    beard.cubicTo(kCx + f.width - 8, kCy + 14, kCx - f.width + 8, kCy + 14, kCx - f.width + 1, kCy + 2);
    p.drawPath(beard);
  }
  QPainterPath smile;  // mouth
  smile.moveTo(kCx - 8, kCy + 18);
  smile.quadTo(kCx, kCy + 25, kCx + 8, kCy + 18);
  p.setPen(QPen(c(f.woman ? 0xffc03848 : 0xff8a3a30), f.woman ? 3 : 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(smile);
  if (f.moustache) {
    p.setPen(Qt::NoPen);
    p.setBrush(c(f.hair));
    p.drawEllipse(QPointF(kCx - 5, kCy + 15), 6, 3);
    p.drawEllipse(QPointF(kCx + 5, kCy + 15), 6, 3);
  }
}

void accessories(QPainter& p, const Face& f) {
  if (f.glasses) {
    p.setPen(QPen(c(0xff303848), 2));
    p.setBrush(c(0xffd0e8ff, 50));
    for (int side : {-1, 1}) p.drawRoundedRect(QRectF(kCx + side * f.width * 0.42 - 8, kCy - 7, 16, 12), 4, 4);
    p.drawLine(QPointF(kCx - 3, kCy - 2), QPointF(kCx + 3, kCy - 2));
  }
  if (f.earrings) {
    p.setPen(QPen(c(pal::kGoldDark), 1));
    p.setBrush(c(pal::kGold));
    // The ears end at kCy + 10, so the ring hangs from the lobe.
    for (int side : {-1, 1}) p.drawEllipse(QPointF(kCx + side * f.width, kCy + 12), 2.5, 2.5);
  }
  if (f.bow) {
    p.setPen(QPen(c(pal::kOutline), 1));
    p.setBrush(c(pal::kRed));
    // The knot, to the right of the crown; both triangles have a corner in it and open outwards.
    const QPointF at(kCx + f.width * 0.6, kCy - f.height + 2);
    p.drawPolygon(QPolygonF({at, at + QPointF(-10, -7), at + QPointF(-10, 7)}));
    p.drawPolygon(QPolygonF({at, at + QPointF(10, -7), at + QPointF(10, 7)}));
    p.drawEllipse(at, 3, 3);
  }
  if (f.hat) {  // a straw hat for the fields
    p.setPen(QPen(c(pal::kThatchDark), 1.5));
    p.setBrush(c(pal::kThatch));
    p.drawEllipse(QPointF(kCx, kCy - f.height + 6), f.width + 20, 8);
    // The crown ends at the middle line of the brim. For a half height of 29 it runs from y 5 to y
    // 27, and the brim is centred on 27.
    p.drawRoundedRect(QRectF(kCx - f.width + 4, kCy - f.height - 16, 2 * f.width - 8, 22), 8, 8);
    p.setBrush(c(pal::kRed));
    p.drawRect(QRectF(kCx - f.width + 4, kCy - f.height - 1, 2 * f.width - 8, 5));
  }
}

// The order of the calls is the depth of the picture. Moving hairBehind() after head() would bury
// the face, and moving hairOnTop() after features() would lay the fringe over the brows.
QImage portrait(const Face& f) {
  QImage image = canvas(kSize, kSize, f.background);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  background(p, f);
  hairBehind(p, f);
  shoulders(p, f);
  head(p, f);
  hairOnTop(p, f);
  features(p, f);
  accessories(p, f);
  return image;
}

Face man(QRgb skin, QRgb hair, QRgb eyes, QRgb shirt, QRgb bg, double w, double h, Hair style) {
  return {false, skin, hair, eyes, shirt, bg, w, h, style};
}

Face woman(QRgb skin, QRgb hair, QRgb eyes, QRgb shirt, QRgb bg, double w, double h, Hair style) {
  return {true, skin, hair, eyes, shirt, bg, w, h, style};
}

constexpr QRgb kFair = 0xfff6d2b4, kRosy = 0xfff2c0a0, kTan = 0xffd8a478, kOlive = 0xffc89a6a, kBrown = 0xff9a6440,
               kDeep = 0xff6e4428;
// Unqualified kAsh is a pale hair colour here; the dark pal::kAsh is another constant.
constexpr QRgb kBlond = 0xffe8c860, kAsh = 0xffd8d0b8, kChestnut = 0xff7a4422, kDarkBrown = 0xff4a2c18,
               kJet = 0xff1e1a18, kGinger = 0xffc8602a, kAuburn = 0xff8a3424, kSilverHair = 0xffb8b8b8;
constexpr QRgb kBlueEyes = 0xff3a78c0, kBrownEyes = 0xff6a4020, kGreenEyes = 0xff3a8a4a, kHazel = 0xff8a7030,
               kGreyEyes = 0xff7a8aa0;

std::vector<Face> men() {
  std::vector<Face> faces = {
      man(kFair, kChestnut, kBlueEyes, pal::kBarnRed, 0xff7ab0d8, 24, 30, Hair::kShort),
      man(kTan, kJet, kBrownEyes, pal::kGreenDark, 0xffd8c078, 26, 29, Hair::kSpiky),
      man(kRosy, kBlond, kGreyEyes, pal::kBlue, 0xffa8c890, 27, 31, Hair::kReceding),
      man(kDeep, kJet, kBrownEyes, pal::kYellowDark, 0xff88a8c8, 25, 31, Hair::kCurlyShort),
      man(kRosy, kGinger, kBrownEyes, pal::kBlueDark, 0xffc8d8a0, 23, 29, Hair::kShort),
      man(kOlive, kSilverHair, kGreenEyes, pal::kWood, 0xffb0a0c0, 26, 30, Hair::kShort),
  };
  // The flags are set by index, so a row inserted above moves them to other faces and renumbers
  // the files as well: faces[1] is H2.
  faces[1].beard = true;
  faces[2].glasses = faces[2].moustache = true;
  faces[4].freckles = faces[4].hat = true;
  faces[5].moustache = true;
  return faces;
}

std::vector<Face> women() {
  std::vector<Face> faces = {
      woman(kFair, kBlond, kBlueEyes, pal::kPink, 0xff98c8e8, 22, 28, Hair::kLong),
      woman(kFair, kChestnut, kGreenEyes, 0xff2a9a8a, 0xffe8d0a0, 23, 27, Hair::kBob),
      woman(kBrown, kJet, kBrownEyes, pal::kOrange, 0xffb8d8a8, 23, 29, Hair::kCurlyLong),
      woman(kTan, kJet, kBrownEyes, pal::kRed, 0xffe8c8d8, 21, 29, Hair::kLong),
      woman(kRosy, kGinger, kGreenEyes, pal::kYellow, 0xff90b8d8, 22, 27, Hair::kPonytail),
      woman(kFair, kAuburn, kBlueEyes, pal::kPurple, 0xffd8e0b0, 23, 28, Hair::kBun),
      woman(kOlive, kDarkBrown, kHazel, pal::kGreen, 0xfff0d8b0, 22, 28, Hair::kBraids),
      woman(kFair, kAsh, kGreyEyes, pal::kBlueDark, 0xffe0b8b0, 21, 27, Hair::kPixie),
  };
  faces[0].bow = true;
  faces[1].earrings = true;
  faces[2].earrings = true;
  faces[3].bow = true;
  faces[4].freckles = true;
  faces[5].glasses = true;
  faces[7].earrings = true;
  return faces;
}

}  // namespace

Pictures drawPortraits() {
  Pictures pictures;
  int n = 0;
  // The counter is raised before use, so files start at 1; it is reset below because the women
  // have their own series.
  for (const Face& face : men()) pictures.push_back({QString("Bmp/Lidi/H%1.jpg").arg(++n), portrait(face)});
  n = 0;
  for (const Face& face : women()) pictures.push_back({QString("Bmp/Lidi/M%1.jpg").arg(++n), portrait(face)});
  return pictures;
}

}  // namespace art
