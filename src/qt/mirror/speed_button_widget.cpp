#include "qt/mirror/speed_button_widget.h"

#include <QAccessible>
#include <QEvent>
#include <QMetaObject>

TQtSpeedButtonWidget::TQtSpeedButtonWidget(QWidget* Parent) : QToolButton(Parent), ShownEnabled_(isEnabled()) {}

void TQtSpeedButtonWidget::changeEvent(QEvent* Event) {
  if (Event->type() != QEvent::EnabledChange) {
    QToolButton::changeEvent(Event);
    return;
  }
  // The widget's state follows at once (input and queries see it); only its repaint waits for
  // the event loop, which comes round before Qt paints or a modal box's loop runs.
  if (!isEnabled() && isDown()) setDown(false);  // a button switched off lets go, as in Qt
  if (CheckPosted_) return;
  CheckPosted_ = true;
  QMetaObject::invokeMethod(this, [this] { RepaintIfSwitched(); }, Qt::QueuedConnection);
}

void TQtSpeedButtonWidget::paintEvent(QPaintEvent* Event) {
  ShownEnabled_ = isEnabled();
  QToolButton::paintEvent(Event);
}

void TQtSpeedButtonWidget::RepaintIfSwitched() {
  CheckPosted_ = false;
  if (isEnabled() == ShownEnabled_) return;
  ShownEnabled_ = isEnabled();
  update();
  QAccessible::State Switched;
  Switched.disabled = true;
  QAccessibleStateChangeEvent Told(this, Switched);
  QAccessible::updateAccessibility(&Told);
}
