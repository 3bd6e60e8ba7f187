/*
 * Shows labels, images and progress bars with QLabel and QProgressBar. Values flow from the model
 * to the widget through Sync, and only a click on a label or image goes back, by way of
 * RelayClicks. Labels and images place themselves in ApplyBounds, because with AutoSize their size
 * comes from the content, so it runs again whenever text, font or picture changes.
 */
#include "qt/mirror/display.h"

#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>

#include "platform/controls/display.h"
#include "platform/controls/label.h"
#include "qt/event_relay.h"
#include "qt/guard.h"
#include "qt/look.h"
#include "qt/pictures.h"

// QLabel has no clicked signal, so the mouse events themselves are watched. The handler keeps a
// reference to Mirror, which must therefore outlive the widget's events.
void RelayClicks(QWidget* Widget, TQtMirror& Mirror) {
  new TQtEventRelay(Widget, [Widget, &Mirror](QObject*, QEvent* Event) {
    if (Event->type() != QEvent::MouseButtonRelease) return false;
    const auto* Mouse = static_cast<QMouseEvent*>(Event);
    // Qt sends the release to the widget that got the press, even when the pointer has left it.
    // The test of the position lets the player call off a click by dragging away.
    if (Mouse->button() != Qt::LeftButton || !Widget->rect().contains(Mouse->position().toPoint())) return false;
    if (TControl* Model = Mirror.Model()) RunGuarded([Model] { Model->Click(); });
    return true;
  });
}

TQtLabelMirror::TQtLabelMirror(TLabel& Model, QWidget* Parent)
    : TQtMirror(Model, new QLabel(Parent)), Label_(static_cast<QLabel*>(Widget())) {
  // QLabel would otherwise guess the format and could take a caption with tags in it for rich
  // text.
  Label_->setTextFormat(Qt::PlainText);
  RelayClicks(Label_, *this);
}

// A label without a colour of its own shows its parent through, as a transparent one does.
TQtMirror::TBackground TQtLabelMirror::Background() const {
  return ModelAs<TLabel>().Transparent() ? TBackground::Style : OwnColourOrParent();
}

void TQtLabelMirror::ApplyBounds() {
  const TLabel& Model = ModelAs<TLabel>();
  if (!Model.AutoSize()) {
    Label_->setGeometry(Model.Left(), Model.Top(), Model.Width(), Model.Height());
    return;
  }
  // Sized to the text; a right-aligned label keeps its right edge.
  const QSize Text = Label_->sizeHint();
  // With Left 100, Width 80 and a text 50 wide, the right edge stays at 180 and the label starts
  // at 130. Other alignments keep the left edge. Only the widget is moved, not the model, so
  // repeated calls start from the same numbers and do not drift.
  const int Left = Model.Alignment() == taRightJustify ? Model.Left() + Model.Width() - Text.width() : Model.Left();
  Label_->setGeometry(Left, Model.Top(), Text.width(), Text.height());
}

void TQtLabelMirror::Sync(TControlProperty Property) {
  const TLabel& Model = ModelAs<TLabel>();
  switch (Property) {
    case TControlProperty::Left:
    case TControlProperty::Top:
    case TControlProperty::Width:
    case TControlProperty::Height:
    case TControlProperty::AutoSize: ApplyBounds(); break;
    case TControlProperty::Caption:
      // The text is set before the bounds, as sizeHint measures what the label holds.
      Label_->setText(QString::fromStdString(Model.Caption()));
      ApplyBounds();
      break;
    case TControlProperty::Alignment:
      // QLabel centres vertically unless told otherwise, so the top has to be asked for.
      Label_->setAlignment(QtHorizontalAlignment(Model.Alignment()) | Qt::AlignTop);
      ApplyBounds();
      break;
    // Transparent changes what Background answers, so the colours are applied anew.
    case TControlProperty::Transparent: ApplyColours(); break;
    case TControlProperty::Font:
      // The new font must be on the label before its text is measured.
      TQtMirror::Sync(Property);
      ApplyBounds();
      break;
    default: TQtMirror::Sync(Property); break;
  }
}

TQtImageMirror::TQtImageMirror(TImage& Model, QWidget* Parent)
    : TQtMirror(Model, new QLabel(Parent)), Label_(static_cast<QLabel*>(Widget())) {
  Label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  RelayClicks(Label_, *this);
}

void TQtImageMirror::ApplyBounds() {
  const TImage& Model = ModelAs<TImage>();
  const QPixmap Picture = Label_->pixmap();
  // Without a picture there is nothing to size to, so an AutoSize image then takes the model's own
  // bounds.
  if (Model.AutoSize() && !Picture.isNull())
    Label_->setGeometry(Model.Left(), Model.Top(), Picture.width(), Picture.height());
  else
    Label_->setGeometry(Model.Left(), Model.Top(), Model.Width(), Model.Height());
}

void TQtImageMirror::Sync(TControlProperty Property) {
  const TImage& Model = ModelAs<TImage>();
  switch (Property) {
    case TControlProperty::Left:
    case TControlProperty::Top:
    case TControlProperty::Width:
    case TControlProperty::Height:
    case TControlProperty::AutoSize: ApplyBounds(); break;
    case TControlProperty::Picture: {
      if (Model.Picture().empty()) {
        Label_->clear();
      } else {
        Label_->setPixmap(QPixmap::fromImage(ReadShownPicture(Model.Picture())));
      }
      ApplyBounds();
      break;
    }
    case TControlProperty::Center:
      // Center moves the picture within the label and leaves the bounds alone.
      Label_->setAlignment(Model.Center() ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop));
      break;
    default: TQtMirror::Sync(Property); break;
  }
}

TQtProgressBarMirror::TQtProgressBarMirror(TProgressBar& Model, QWidget* Parent)
    : TQtMirror(Model, new QProgressBar(Parent)), Bar_(static_cast<QProgressBar*>(Widget())) {
  // Qt would otherwise write the percentage on the bar.
  Bar_->setTextVisible(false);
}

void TQtProgressBarMirror::Sync(TControlProperty Property) {
  const TProgressBar& Model = ModelAs<TProgressBar>();
  switch (Property) {
    case TControlProperty::Min:
    case TControlProperty::Max:
    case TControlProperty::Position:
      // The range goes first because Qt ignores a value outside it: when Max grows from 100 to
      // 500, a Position of 300 set beforehand would be lost.
      Bar_->setRange(Model.Min(), Model.Max());
      Bar_->setValue(Model.Position());
      break;
    default: TQtMirror::Sync(Property); break;
  }
}
