/*
 * Ties the spin edit, edit and memo models to Qt fields. Input in the first two goes to the model
 * through FromUser, and the model's text is then written back, so a text the model cut or refused
 * does not stay on screen. Changes made by the program come in through Sync, which must not
 * disturb the caret when the text is already right. The memo is read-only and copies in one
 * direction.
 */
#include "qt/mirror/edits.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "platform/controls/edits.h"
#include "qt/look.h"
#include "qt/mirror/field_widgets.h"

namespace {

// The model's "no limit" (0) as Qt's largest length.
int QtMaxLength(int MaxLength) { return MaxLength > 0 ? MaxLength : 32767; }

}  // namespace

TQtSpinEditMirror::TQtSpinEditMirror(TSpinEdit& Model, QWidget* Parent)
    : TQtMirror(Model, new TQtNumberField(Parent)), Field_(static_cast<TQtNumberField*>(Widget())) {
  // After each input the model may keep another text (cut, or set back by its handler).
  Field_->Typed = [this](const QString& Text) {
    FromUser([this, &Text] { ModelAs<TSpinEdit>().UserSetText(Text.toStdString()); });
    // The input may have run a handler that destroyed the control; Model() is null then and there
    // is no text to fetch.
    if (this->Model()) ApplyText();
  };
  Field_->Stepped = [this](int Steps) {
    FromUser([this, Steps] { ModelAs<TSpinEdit>().UserStep(Steps); });
    if (this->Model()) ApplyText();
  };
  Field_->StepsAllowed = [this] {
    QAbstractSpinBox::StepEnabled Allowed = QAbstractSpinBox::StepNone;
    if (!this->Model()) return Allowed;
    const TSpinEdit& Spin = ModelAs<TSpinEdit>();
    // A maximum not above the minimum means no range, so both arrows work. With 0 and 0 any value
    // can step; with 0 to 10 and the value at 10, only the down arrow is left.
    const bool Ranged = Spin.MaxValue() > Spin.MinValue();
    if (!Ranged || Spin.Value() < Spin.MaxValue()) Allowed |= QAbstractSpinBox::StepUpEnabled;
    if (!Ranged || Spin.Value() > Spin.MinValue()) Allowed |= QAbstractSpinBox::StepDownEnabled;
    return Allowed;
  };
}

void TQtSpinEditMirror::ApplyText() { Field_->ShowText(QString::fromStdString(ModelAs<TSpinEdit>().Text())); }

void TQtSpinEditMirror::Sync(TControlProperty Property) {
  const TSpinEdit& Model = ModelAs<TSpinEdit>();
  switch (Property) {
    case TControlProperty::MinValue:
    case TControlProperty::MaxValue:
      // Without a range a minus is allowed, as negative values are then possible. A range of -5 to
      // 5 allows it too, while 1 to 10 refuses it at the keyboard.
      Field_->SetMinusAllowed(Model.MaxValue() <= Model.MinValue() || Model.MinValue() < 0);
      Field_->update();  // the arrows may lead somewhere else now
      break;
    case TControlProperty::Value:
    case TControlProperty::Text:
      ApplyText();
      Field_->update();
      break;
    case TControlProperty::MaxLength: Field_->SetMaxLength(QtMaxLength(Model.MaxLength())); break;
    case TControlProperty::Focus: Field_->TakeFocus(); break;
    default: TQtMirror::Sync(Property); break;
  }
}

TQtEditMirror::TQtEditMirror(TEdit& Model, QWidget* Parent)
    : TQtMirror(Model, new TQtLineEdit(Parent)), Edit_(static_cast<TQtLineEdit*>(Widget())) {
  // textEdited comes from the user's edits and not from setText, so writing the model's text back
  // does not start another round.
  QObject::connect(Edit_, &QLineEdit::textEdited, [this](const QString& Text) {
    FromUser([this, &Text] { ModelAs<TEdit>().UserSetText(Text.toStdString()); });
    if (this->Model()) Sync(TControlProperty::Text);  // the model may have kept less than was typed
  });
}

void TQtEditMirror::Sync(TControlProperty Property) {
  switch (Property) {
    case TControlProperty::Text: {
      const QString Text = QString::fromStdString(ModelAs<TEdit>().Text());
      // setText would move the caret to the end even for an equal text, which would throw it there
      // after each key typed in the middle.
      if (Edit_->text() != Text) {
        const QSignalBlocker Quiet(Edit_);
        Edit_->setText(Text);
      }
      break;
    }
    case TControlProperty::MaxLength: Edit_->setMaxLength(QtMaxLength(ModelAs<TEdit>().MaxLength())); break;
    // TakeFocus also selects the text of a field that already has the focus, where the base's
    // setFocus would change nothing.
    case TControlProperty::Focus: Edit_->TakeFocus(); break;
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
      Memo_->setPlainText(QtStrings(Model.Lines()).join(QLatin1Char('\n')));
      break;
    }
    case TControlProperty::WordWrap:
      Memo_->setLineWrapMode(Model.WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
      break;
    case TControlProperty::ScrollBars: {
      const TScrollStyle Bars = Model.ScrollBars();
      // Each bar is fixed on or off and does not follow the content: ssVertical shows the vertical
      // bar even for a short text and no horizontal one even for a long line.
      const bool Vertical = Bars == ssVertical || Bars == ssBoth;
      const bool Horizontal = Bars == ssHorizontal || Bars == ssBoth;
      Memo_->setVerticalScrollBarPolicy(Vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      Memo_->setHorizontalScrollBarPolicy(Horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      break;
    }
    default: TQtMirror::Sync(Property); break;
  }
}
