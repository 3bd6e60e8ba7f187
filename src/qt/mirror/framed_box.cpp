/*
 * Paints the etched frame by drawing the same five lines twice, a pixel apart, then writes the
 * caption into the gap left in the top edge. Setting the caption only stores it and asks for a
 * repaint, since the geometry is worked out from the current font and size at each paint.
 */
#include "qt/mirror/framed_box.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int CaptionLeft = 8, CaptionGap = 2;

}  // namespace

void TQtFramedBox::SetCaption(const QString& Caption) {
  Caption_ = Caption;
  update();
}

int TQtFramedBox::FrameTop() const { return QFontMetrics(font()).height() / 2; }

void TQtFramedBox::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  const QFontMetrics Metrics(font());
  const int Top = FrameTop();
  // Two pixels come off so that the shifted light line still fits: at a width of 100 the dark edge
  // is at 98 and the light one at 99.
  const int Right = width() - 2, Bottom = height() - 2;
  const int GapFrom = CaptionLeft - CaptionGap;
  // Without a caption the gap has no width, so both pieces of the top edge meet at 6 and the frame
  // looks closed.
  const int GapTo = Caption_.isEmpty() ? GapFrom : CaptionLeft + Metrics.horizontalAdvance(Caption_) + CaptionGap;
  // The dark line, then the light one a pixel below and to the right of it.
  const QColor Lines[] = {palette().color(QPalette::Mid), palette().color(QPalette::Light)};
  for (int Shift = 0; Shift < 2; ++Shift) {
    Painter.setPen(Lines[Shift]);
    const int L = Shift, T = Top + Shift, R = Right + Shift, B = Bottom + Shift;
    Painter.drawLine(L, T, GapFrom, T);
    Painter.drawLine(GapTo, T, R, T);
    Painter.drawLine(L, T, L, B);
    Painter.drawLine(L, B, R, B);
    Painter.drawLine(R, T, R, B);
  }
  style()->drawItemText(&Painter, QRect(CaptionLeft, 0, GapTo - CaptionLeft, Metrics.height()),
                        Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(), Caption_, QPalette::WindowText);
}
