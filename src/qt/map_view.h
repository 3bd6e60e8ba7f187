#pragma once
// The map view (TDXDraw): a widget that shows the drawing backend's front buffer and reports the
// mouse inside it in view coordinates.
#include <QWidget>

#include "qt/draw_backend.h"
#include "qt/mirror/mirror.h"

class TDXDraw;

class TQtMapViewWidget : public QWidget {
 public:
  TQtMapViewWidget(QWidget* Parent, const TQtDrawBackend& Backend);

  std::function<void(QPoint)> MouseMoved;
  std::function<void()> MouseLeft;
  std::function<void(QPoint)> LeftClicked;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void leaveEvent(QEvent* Event) override;

 private:
  const TQtDrawBackend& Backend_;
};

class TQtMapViewMirror : public TQtMirror {
 public:
  TQtMapViewMirror(TDXDraw& Model, QWidget* Parent);
  ~TQtMapViewMirror() override;

  TQtDrawBackend& Backend() { return Backend_; }

 protected:
  void Sync(TControlProperty Property) override;
  TBackground Background() const override { return TBackground::Style; }

 private:
  TQtDrawBackend Backend_;
};
