#pragma once
// The widgets the player types into. As the edit fields of a desktop form, they select their whole
// text when the focus comes from the keyboard or from the program, so that typing replaces it; a
// click puts the caret where it lands.
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <functional>

class TQtLineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  // The program gives the field the focus: its text is selected, also when it has the focus already.
  void TakeFocus();

 protected:
  void focusInEvent(QFocusEvent* Event) override;
};

// A number field whose text belongs to the player: every edit is told as it stands (an empty text
// or one out of the range too), the arrows ask for steps, and nothing is corrected behind the
// player's back when the focus leaves.
class TQtNumberField : public QAbstractSpinBox {
 public:
  explicit TQtNumberField(QWidget* Parent);

  // The text after each edit: typing, deleting, pasting, cutting, undoing.
  std::function<void(const QString& Text)> Typed;
  // The arrows (buttons, keys, wheel) pressed Steps times, down when negative.
  std::function<void(int Steps)> Stepped;
  // Which arrows lead anywhere now; both when unset.
  std::function<StepEnabled()> StepsAllowed;

  QString Text() const;
  // Shows the model's text; the caret stays where it is when the text is the one shown.
  void ShowText(const QString& Text);
  void SetMaxLength(int Characters);
  // Whether a minus sign may be typed (a field whose range reaches below zero).
  void SetMinusAllowed(bool Allowed) { MinusAllowed_ = Allowed; }
  void TakeFocus();

  void stepBy(int Steps) override;
  QValidator::State validate(QString& Input, int& Position) const override;

 protected:
  StepEnabled stepEnabled() const override;
  void focusInEvent(QFocusEvent* Event) override;

 private:
  bool MinusAllowed_ = false;
};
