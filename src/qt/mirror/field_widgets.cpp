#include "qt/mirror/field_widgets.h"

#include <QFocusEvent>

namespace {

// A click places the caret, and a context menu's paste goes where the caret was; any other way
// in (Tab, Shift+Tab, the program, the window coming back) selects the whole text.
bool SelectsWholeText(Qt::FocusReason Reason) {
  return Reason != Qt::MouseFocusReason && Reason != Qt::PopupFocusReason;
}

template <class TField>
void TakeFocusSelected(TField& Field) {
  if (Field.hasFocus())
    Field.selectAll();
  else
    Field.setFocus(Qt::OtherFocusReason);
}

}  // namespace

void TQtLineEdit::TakeFocus() { TakeFocusSelected(*this); }

void TQtLineEdit::focusInEvent(QFocusEvent* Event) {
  QLineEdit::focusInEvent(Event);
  if (SelectsWholeText(Event->reason())) selectAll();
}

TQtNumberField::TQtNumberField(QWidget* Parent) : QAbstractSpinBox(Parent) {
  // The text is never read back as a value of Qt's own: the model reads it.
  setKeyboardTracking(false);
  QObject::connect(lineEdit(), &QLineEdit::textEdited, [this](const QString& Edited) {
    if (Typed) Typed(Edited);
  });
}

QString TQtNumberField::Text() const { return lineEdit()->text(); }

void TQtNumberField::ShowText(const QString& Shown) {
  if (lineEdit()->text() != Shown) lineEdit()->setText(Shown);  // setText tells no edit
}

void TQtNumberField::SetMaxLength(int Characters) { lineEdit()->setMaxLength(Characters); }

void TQtNumberField::TakeFocus() { TakeFocusSelected(*this); }

void TQtNumberField::stepBy(int Steps) {
  const bool WholeSelected = !Text().isEmpty() && lineEdit()->selectedText() == Text();
  if (Stepped) Stepped(Steps);
  if (WholeSelected) selectAll();
}

QValidator::State TQtNumberField::validate(QString& Input, int&) const {
  // Digits only, the sign first where the range allows it; an empty field is the player's to leave.
  for (qsizetype At = 0; At < Input.size(); ++At) {
    const QChar Character = Input[At];
    if (Character.isDigit() && Character.unicode() < 0x80) continue;
    if (Character == QLatin1Char('-') && At == 0 && MinusAllowed_) continue;
    return QValidator::Invalid;
  }
  return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled TQtNumberField::stepEnabled() const {
  if (isReadOnly() || !isEnabled()) return StepNone;
  return StepsAllowed ? StepsAllowed() : (StepUpEnabled | StepDownEnabled);
}

void TQtNumberField::focusInEvent(QFocusEvent* Event) {
  QAbstractSpinBox::focusInEvent(Event);
  if (SelectsWholeText(Event->reason())) selectAll();
}
