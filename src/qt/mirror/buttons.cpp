/*
 * Keeps Qt's push buttons and tool buttons in step with the game's button models. Sync carries one
 * changed property from the model to the widget, and a click goes the other way through FromUser
 * into the model's Click. Both mirrors load pictures with ApplyGlyph, each handing it its own
 * record of what is shown.
 */
#include "qt/mirror/buttons.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "platform/controls/buttons.h"
#include "qt/mirror/speed_button_widget.h"
#include "qt/pictures.h"

void ApplyGlyph(const TGlyphButton& Model, QAbstractButton& Button, TShownGlyph& Shown) {
  if (Model.Glyph().empty()) {
    Button.setIcon(QIcon());
    Shown = {};
    return;
  }
  // Rebuilds load the same pictures again and again: the same file, unchanged, is shown already.
  if (Shown.ImageKey != 0 && Model.GlyphStamp() && Shown.Stamp == Model.GlyphStamp() && Shown.Name == Model.Glyph())
    return;
  // When reading throws, neither Button nor Shown has been touched, so the two still agree on the
  // old picture.
  const QImage Glyph = ReadGlyphImage(Model.Glyph());
  // Equal keys mean the very same image data, so a file with a new stamp but the same image needs
  // no new icon.
  if (Shown.ImageKey != Glyph.cacheKey()) {
    const QPixmap Picture = QPixmap::fromImage(Glyph);
    QIcon Icon(Picture);
    // Without a picture of its own for the disabled state Qt would grey the icon in its own way.
    Icon.addPixmap(DimmedGlyph(Picture), QIcon::Disabled);
    Button.setIcon(Icon);
    Button.setIconSize(Glyph.size());
  }
  Shown = {Model.Glyph(), Model.GlyphStamp(), Glyph.cacheKey()};
}

TQtPushButtonMirror::TQtPushButtonMirror(TControl& Model, QWidget* Parent)
    : TQtMirror(Model, new QPushButton(Parent)), Button_(static_cast<QPushButton*>(Widget())) {
  // In a dialog Qt makes push buttons auto-default, and the focused one would take Enter from the
  // button marked Default.
  Button_->setAutoDefault(false);
  QObject::connect(Button_, &QPushButton::clicked, [this] { FromUser([this] { this->Model()->Click(); }); });
}

void TQtPushButtonMirror::Sync(TControlProperty Property) {
  switch (Property) {
    case TControlProperty::Caption: Button_->setText(QString::fromStdString(Model()->Caption())); break;
    case TControlProperty::Default:
      if (auto* Push = dynamic_cast<TButton*>(Model())) Button_->setDefault(Push->Default());
      break;
    case TControlProperty::Glyph:
      if (auto* Glyph = dynamic_cast<TGlyphButton*>(Model())) ApplyGlyph(*Glyph, *Button_, Shown_);
      break;
    default: TQtMirror::Sync(Property); break;
  }
}

TQtSpeedButtonMirror::TQtSpeedButtonMirror(TSpeedButton& Model, QWidget* Parent)
    : TQtMirror(Model, new TQtSpeedButtonWidget(Parent)), Button_(static_cast<QToolButton*>(Widget())) {
  // A click leaves the keyboard focus where it was.
  Button_->setFocusPolicy(Qt::NoFocus);
  Button_->setAutoRaise(true);  // the game's toolbars are flat
  QObject::connect(Button_, &QToolButton::clicked, [this] {
    FromUser([this] { this->Model()->Click(); });
    // Qt toggled the button on its own; the model decides whether it stays down.
    if (this->Model()) ApplyDown();
  });
}

void TQtSpeedButtonMirror::ApplyDown() {
  const TSpeedButton& Model = ModelAs<TSpeedButton>();
  // setCheckable must come before setChecked, which Qt ignores on a button that is not checkable.
  // Group 0 means a plain button that cannot stay down.
  const QSignalBlocker Quiet(Button_);
  Button_->setCheckable(Model.GroupIndex() != 0);
  Button_->setChecked(Model.Down());
}

void TQtSpeedButtonMirror::ApplyLabel() {
  Button_->setText(QString::fromStdString(Model()->Caption()));
  Button_->setToolButtonStyle(Model()->Caption().empty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

void TQtSpeedButtonMirror::Sync(TControlProperty Property) {
  const TSpeedButton& Model = ModelAs<TSpeedButton>();
  switch (Property) {
    case TControlProperty::Caption: ApplyLabel(); break;
    case TControlProperty::Glyph: ApplyGlyph(Model, *Button_, Shown_); break;
    case TControlProperty::Down:
    case TControlProperty::GroupIndex: ApplyDown(); break;
    default: TQtMirror::Sync(Property); break;
  }
}
