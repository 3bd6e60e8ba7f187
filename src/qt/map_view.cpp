/*
 * Shows the model's drawing on screen and sends the mouse back to it. The model draws into the
 * mirror's backend; a flip that changes the frame calls Flipped, which schedules a repaint of the
 * changed region, and painting copies the front buffer. Mouse events travel the other way, through
 * the widget's callbacks and FromUser into the model.
 */
#include "qt/map_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/draw/dxdraw.h"

TQtMapViewWidget::TQtMapViewWidget(QWidget* Parent, const TQtDrawBackend& Backend)
    : QWidget(Parent), Backend_(Backend) {
  // Without tracking, Qt reports moves only while a button is held.
  setMouseTracking(true);
  // Qt no longer clears the background, so paintEvent must cover the whole widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TQtMapViewWidget::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  const QImage& Frame = Backend_.FrontBuffer();
  // Black shows only where the frame does not reach.
  if (!QRect(QPoint(0, 0), Frame.size()).contains(rect())) Painter.fillRect(rect(), Qt::black);
  Painter.drawImage(QPoint(0, 0), Frame);
}

void TQtMapViewWidget::mouseMoveEvent(QMouseEvent* Event) {
  if (MouseMoved) MouseMoved(Event->position().toPoint());
}

void TQtMapViewWidget::mouseReleaseEvent(QMouseEvent* Event) {
  const QPoint At = Event->position().toPoint();
  // A press dragged outside and released there does not count as a click.
  if (Event->button() == Qt::LeftButton && rect().contains(At) && LeftClicked) LeftClicked(At);
}

void TQtMapViewWidget::leaveEvent(QEvent*) {
  if (MouseLeft) MouseLeft();
}

// The base is built before Backend_, so the widget's constructor may keep the reference but must
// not read the buffers.
TQtMapViewMirror::TQtMapViewMirror(TDXDraw& Model, QWidget* Parent)
    : TQtMirror(Model, new TQtMapViewWidget(Parent, Backend_)),
      Backend_(QSize(Model.Width(), Model.Height())) {
  auto* View = static_cast<TQtMapViewWidget*>(Widget());
  Backend_.Flipped = [View](const QRegion& Changed) { View->update(Changed); };
  View->MouseMoved = [this](QPoint At) { FromUser([&] { ModelAs<TDXDraw>().UserMouseMove(At.x(), At.y()); }); };
  View->MouseLeft = [this] { FromUser([&] { ModelAs<TDXDraw>().UserMouseLeave(); }); };
  View->LeftClicked = [this](QPoint At) { FromUser([&] { ModelAs<TDXDraw>().UserClickAt(At.x(), At.y()); }); };
  Model.SetBackend(&Backend_);
}

TQtMapViewMirror::~TQtMapViewMirror() {
  // The model may be gone already, or may have been given another backend, which must stay in
  // place.
  auto* Draw = static_cast<TDXDraw*>(Model());
  if (Draw && &Draw->Backend() == &Backend_) Draw->SetBackend(nullptr);
}

void TQtMapViewMirror::Sync(TControlProperty Property) {
  switch (Property) {
    case TControlProperty::Width:
    case TControlProperty::Height: {
      TQtMirror::Sync(Property);
      const QSize Size(Model()->Width(), Model()->Height());
      // Resizing blackens both buffers, so a sync that leaves the size as it was must keep the
      // picture.
      if (Backend_.FrontBuffer().size() != Size) Backend_.Resize(Size);
      break;
    }
    default: TQtMirror::Sync(Property); break;
  }
}
