#include "qt/mirror/buttons.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVariant>

#include "platform/controls/buttons.h"
#include "qt/pictures.h"

namespace {
// The button's property that names the glyph image it shows, so that a rebuild asking for the
// same picture again leaves the icon alone.
constexpr const char* ShownGlyph = "brumoGlyph";
}  // namespace

void ApplyGlyph(const TGlyphButton& Model, QAbstractButton& Button) {
  if (Model.Glyph().empty()) {
    Button.setIcon(QIcon());
    Button.setProperty(ShownGlyph, QVariant());
    return;
  }
  const QImage Glyph = ReadGlyphImage(Model.Glyph());
  if (Button.property(ShownGlyph) == QVariant(Glyph.cacheKey())) return;
  const QPixmap Shown = QPixmap::fromImage(Glyph);
  QIcon Icon(Shown);
  Icon.addPixmap(DimmedGlyph(Shown), QIcon::Disabled);
  Button.setIcon(Icon);
  Button.setIconSize(Glyph.size());
  Button.setProperty(ShownGlyph, Glyph.cacheKey());
}

TQtPushButtonMirror::TQtPushButtonMirror(TControl& Model, QWidget* Parent)
    : TQtMirror(Model, new QPushButton(Parent)), Button_(static_cast<QPushButton*>(Widget())) {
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
      if (auto* Glyph = dynamic_cast<TGlyphButton*>(Model())) ApplyGlyph(*Glyph, *Button_);
      break;
    default: TQtMirror::Sync(Property); break;
  }
}

TQtSpeedButtonMirror::TQtSpeedButtonMirror(TSpeedButton& Model, QWidget* Parent)
    : TQtMirror(Model, new QToolButton(Parent)), Button_(static_cast<QToolButton*>(Widget())) {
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
    case TControlProperty::Glyph: ApplyGlyph(Model, *Button_); break;
    case TControlProperty::Down:
    case TControlProperty::GroupIndex: ApplyDown(); break;
    default: TQtMirror::Sync(Property); break;
  }
}
