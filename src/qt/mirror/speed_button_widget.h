#pragma once
// The tool button of a speed button. A rebuild of the side panel switches its buttons on and then
// off again as it goes: Qt would repaint every one of them for switches that cancel out.
#include <QToolButton>

class TQtSpeedButtonWidget : public QToolButton {
 public:
  explicit TQtSpeedButtonWidget(QWidget* Parent);

 protected:
  void changeEvent(QEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;

 private:
  // Run from the event loop, ahead of Qt's own repaint requests, so that a switch that still
  // holds is painted with them.
  void RepaintIfSwitched();

  bool ShownEnabled_;  // as last painted or asked to be painted
  bool CheckPosted_ = false;
};
