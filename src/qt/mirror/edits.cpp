/*
 * Keeps spin boxes, edit lines and memos in step with their models. What the player types or steps
 * to goes to the model through FromUser, and Sync writes the model's value back. Spin boxes and
 * edit lines are written only when their content differs, so that typing is not disturbed. Memos
 * are read-only, so their text flows one way, from the model to the widget.
 */
#include "qt/mirror/edits.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include <climits>

#include "platform/controls/edits.h"
#include "qt/look.h"

namespace {

// QSpinBox keeps its text field to itself.
class TSpinBox : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;
  using QSpinBox::lineEdit;
};

// The model's "no limit" (0) as Qt's largest length.
int QtMaxLength(int MaxLength) { return MaxLength > 0 ? MaxLength : 32767; }

}  // namespace

TQtSpinEditMirror::TQtSpinEditMirror(TSpinEdit& Model, QWidget* Parent)
    : TQtMirror(Model, new TSpinBox(Parent)), Spin_(static_cast<QSpinBox*>(Widget())) {
  // Unlike textEdited of the edit line, valueChanged also fires when code sets the value, which is
  // why ApplyRange and ApplyValue block signals.
  QObject::connect(Spin_, &QSpinBox::valueChanged, [this](int Value) {
    FromUser([this, Value] { ModelAs<TSpinEdit>().UserSetValue(Value); });
  });
}

void TQtSpinEditMirror::ApplyRange() {
  const TSpinEdit& Model = ModelAs<TSpinEdit>();
  // Qt pulls the value into a new range at once: a box holding 15 drops to 10 when given 0 to 10.
  // Blocked, that number does not reach the model as the player's input, and ApplyValue then shows
  // the model's value.
  const QSignalBlocker Quiet(Spin_);
  if (Model.MaxValue() > Model.MinValue())
    Spin_->setRange(Model.MinValue(), Model.MaxValue());
  else
    Spin_->setRange(INT_MIN, INT_MAX);  // the model sets no range then
  ApplyValue();
}

void TQtSpinEditMirror::ApplyValue() {
  const QSignalBlocker Quiet(Spin_);
  const int Value = ModelAs<TSpinEdit>().Value();
  // Setting an equal value again could still rewrite the text the player is in the middle of
  // typing.
  if (Spin_->value() != Value) Spin_->setValue(Value);
}

void TQtSpinEditMirror::Sync(TControlProperty Property) {
  switch (Property) {
    case TControlProperty::MinValue:
    case TControlProperty::MaxValue: ApplyRange(); break;
    case TControlProperty::Value:
    case TControlProperty::Text: ApplyValue(); break;
    case TControlProperty::Increment: Spin_->setSingleStep(ModelAs<TSpinEdit>().Increment()); break;
    case TControlProperty::MaxLength:
      // The cast holds because the constructor creates a TSpinBox, the class that opens up
      // lineEdit.
      static_cast<TSpinBox*>(Spin_)->lineEdit()->setMaxLength(QtMaxLength(ModelAs<TSpinEdit>().MaxLength()));
      break;
    default: TQtMirror::Sync(Property); break;
  }
}

TQtEditMirror::TQtEditMirror(TEdit& Model, QWidget* Parent)
    : TQtMirror(Model, new QLineEdit(Parent)), Edit_(static_cast<QLineEdit*>(Widget())) {
  // Qt emits textEdited for the player's edits but not for setText, so the Sync in this handler
  // does not call it again.
  QObject::connect(Edit_, &QLineEdit::textEdited, [this](const QString& Text) {
    FromUser([this, &Text] { ModelAs<TEdit>().UserSetText(Text.toStdString()); });
    Sync(TControlProperty::Text);  // the model may have kept less than was typed
  });
}

void TQtEditMirror::Sync(TControlProperty Property) {
  switch (Property) {
    case TControlProperty::Text: {
      const QString Text = QString::fromStdString(ModelAs<TEdit>().Text());
      // setText moves the cursor to the end, so typing in the middle of a text would jump after
      // each letter if equal text were set again.
      if (Edit_->text() != Text) {
        const QSignalBlocker Quiet(Edit_);
        Edit_->setText(Text);
      }
      break;
    }
    case TControlProperty::MaxLength: Edit_->setMaxLength(QtMaxLength(ModelAs<TEdit>().MaxLength())); break;
    default: TQtMirror::Sync(Property); break;
  }
}

TQtMemoMirror::TQtMemoMirror(TMemo& Model, QWidget* Parent)
    : TQtMirror(Model, new QPlainTextEdit(Parent)), Memo_(static_cast<QPlainTextEdit*>(Widget())) {
  Memo_->setReadOnly(true);
}

void TQtMemoMirror::Sync(TControlProperty Property) {
  const TMemo& Model = ModelAs<TMemo>();
  switch (Property) {
    case TControlProperty::Lines: {
      // Replaces the whole text. Line breaks stand only between the lines, so no empty line
      // follows the last one.
      Memo_->setPlainText(QtStrings(Model.Lines()).join(QLatin1Char('\n')));
      break;
    }
    case TControlProperty::WordWrap:
      Memo_->setLineWrapMode(Model.WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
      break;
    case TControlProperty::ScrollBars: {
      // ssBoth counts for either direction. The bars are fixed on or off and do not come and go
      // with the text, so the room for it stays the same.
      const TScrollStyle Bars = Model.ScrollBars();
      const bool Vertical = Bars == ssVertical || Bars == ssBoth;
      const bool Horizontal = Bars == ssHorizontal || Bars == ssBoth;
      Memo_->setVerticalScrollBarPolicy(Vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      Memo_->setHorizontalScrollBarPolicy(Horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      break;
    }
    default: TQtMirror::Sync(Property); break;
  }
}
