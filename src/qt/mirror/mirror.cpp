/*
 * Keeps one widget and one model control in step. Model changes enter through Changed, which drops
 * them when either side is gone and otherwise calls the virtual Sync; a derived mirror handles its
 * own properties there and passes the rest down to the version here. User input goes the other way
 * through FromUser. The two sides may die in either order: Model_ is cleared on the Destroyed
 * notice, and Widget_ is a QPointer that empties itself when Qt deletes the widget.
 */
#include "qt/mirror/mirror.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QPalette>

#include "qt/event_relay.h"
#include "qt/guard.h"
#include "qt/look.h"
#include "platform/draw/dxdraw.h"

namespace {

// Every property a full copy goes through (the ones that are events, not state, are left out).
// A window's frame comes before it is shown: a window manager may lose a window that is mapped,
// unmapped for new flags and mapped again at once.
constexpr TControlProperty AllProperties[] = {
    TControlProperty::Left,       TControlProperty::Top,          TControlProperty::Width,
    TControlProperty::Height,     TControlProperty::BorderStyle,  TControlProperty::BorderIcons,
    TControlProperty::Visible,    TControlProperty::Enabled,
    TControlProperty::Caption,    TControlProperty::Hint,         TControlProperty::ShowHint,
    TControlProperty::Font,       TControlProperty::Color,        TControlProperty::Cursor,
    TControlProperty::Alignment,  TControlProperty::Transparent,  TControlProperty::AutoSize,
    TControlProperty::Default,    TControlProperty::Cancel,       TControlProperty::Glyph,
    TControlProperty::Down,       TControlProperty::GroupIndex,   TControlProperty::AllowAllUp,
    TControlProperty::Flat,       TControlProperty::Action,       TControlProperty::MinValue,
    TControlProperty::MaxValue,   TControlProperty::Value,        TControlProperty::MaxLength,  TControlProperty::Increment,
    TControlProperty::Text,       TControlProperty::Items,        TControlProperty::ItemIndex,
    TControlProperty::Columns,    TControlProperty::ItemHeight,   TControlProperty::DropDownCount,
    TControlProperty::Checked,    TControlProperty::Lines,        TControlProperty::ReadOnly,
    TControlProperty::WordWrap,   TControlProperty::ScrollBars,   TControlProperty::Tabs,
    TControlProperty::TabIndex,   TControlProperty::MultiLine,    TControlProperty::Panels,
    TControlProperty::SimplePanel, TControlProperty::SimpleText,  TControlProperty::Min,
    TControlProperty::Max,        TControlProperty::Position,     TControlProperty::Picture,
    TControlProperty::Center,     TControlProperty::FormStyle,
};

// One ShowHint anywhere up the parent chain is enough: a button with it off still shows its hint
// on a panel that has it on.
bool HintShown(const TControl& Control) {
  for (const TControl* C = &Control; C; C = C->Parent())
    if (C->ShowHint()) return true;
  return false;
}

}  // namespace

// Copies no property yet: Sync is virtual, and the derived mirror's part does not exist while this
// constructor runs. SyncAll does the first copy once the object is complete.
TQtMirror::TQtMirror(TControl& Model, QWidget* Widget) : Model_(&Model), Widget_(Widget) {
  Model.SetView(this);
  new TQtEventRelay(Widget, [this](QObject*, QEvent* Event) {
    if (Event->type() != QEvent::ContextMenu) return false;
    const auto* Menu = static_cast<QContextMenuEvent*>(Event);
    // Two coordinate systems are needed: the menu opens at a screen position, while the map view
    // takes the mouse position inside its widget.
    const QPoint At = Menu->globalPos();
    const QPoint Inside = Menu->pos();
    FromUser([&] {
      // The map view's menu acts on the tile under the click, not where the mouse last moved.
      if (auto* MapView = dynamic_cast<TDXDraw*>(Model_)) MapView->UserMouseMove(Inside.x(), Inside.y());
      Model_->UserContextMenu(At.x(), At.y());
    });
    return true;
  });
}

TQtMirror::~TQtMirror() {
  // Another view may have been set on the control since, and clearing the link then would cut that
  // one off.
  if (Model_ && Model_->View() == this) Model_->SetView(nullptr);
}

void TQtMirror::Changed(TComponent&, TControlProperty Property) {
  if (Property == TControlProperty::Destroyed) {
    // From here on FromUser and Changed do nothing. The widget is only hidden, as its Qt parent
    // owns it.
    Model_ = nullptr;
    if (Widget_) Widget_->hide();
    return;
  }
  if (Model_ && Widget_) Sync(Property);
}

// Goes through Changed for each property, and tests Model_ anew each time because a step may end
// with the control gone.
void TQtMirror::SyncAll() {
  // One property that cannot be shown (a picture that does not decode) spoils only itself.
  for (TControlProperty Property : AllProperties)
    if (Model_) RunGuarded([&] { Changed(*Model_, Property); });
}

std::vector<QWidget*> TQtMirror::TabStops() const {
  // Tests the Tab bit alone: a widget with Qt::StrongFocus counts as a stop, one with
  // Qt::ClickFocus does not.
  if (Widget_ && (Widget_->focusPolicy() & Qt::TabFocus)) return {Widget_};
  return {};
}

void TQtMirror::FromUser(const std::function<void()>& Input) {
  // The control is checked before Input runs, not after; callers that read the model afterwards
  // must test Model() again.
  if (Model_) RunGuarded(Input);
}

void TQtMirror::Sync(TControlProperty Property) {
  switch (Property) {
    case TControlProperty::Left:
    case TControlProperty::Top:
    case TControlProperty::Width:
    case TControlProperty::Height:
      // Any one of the four sets the whole rectangle, so syncing Left alone also brings the size
      // up to date.
      Widget_->setGeometry(Model_->Left(), Model_->Top(), Model_->Width(), Model_->Height());
      break;
    case TControlProperty::Visible: Widget_->setVisible(Model_->Visible()); break;
    case TControlProperty::Enabled: Widget_->setEnabled(Model_->Enabled()); break;
    case TControlProperty::Hint:
    case TControlProperty::ShowHint: ApplyHint(); break;
    case TControlProperty::Font:
      Widget_->setFont(QtFont(Model_->Font()));
      // The model's font carries the text colour, which a QFont does not, so it has to go into the
      // palette separately.
      ApplyColours();
      break;
    case TControlProperty::Color: ApplyColours(); break;
    case TControlProperty::Cursor:
      if (Model_->Cursor() == crHandPoint)
        Widget_->setCursor(Qt::PointingHandCursor);
      else
        Widget_->unsetCursor();
      break;
    case TControlProperty::Focus: Widget_->setFocus(Qt::OtherFocusReason); break;
    case TControlProperty::Parent: ApplyParent(); break;
    // Properties that mean nothing to this kind of control end here silently, which lets SyncAll
    // send the same list to every mirror.
    default: break;
  }
}

TQtMirror::TBackground TQtMirror::OwnColourOrParent() const {
  // Style leaves the widget's background unfilled, so the parent shows through.
  return Model_->ParentColor() ? TBackground::Style : TBackground::Window;
}

void TQtMirror::ApplyColours() {
  QPalette Palette = Widget_->palette();
  const QColor Text = QtColor(Model_->Font().Color);
  // The disabled group keeps the style's greyed text, so that a switched-off control looks it.
  for (QPalette::ColorGroup Group : {QPalette::Active, QPalette::Inactive})
    for (QPalette::ColorRole Role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      Palette.setColor(Group, Role, Text);
  const TBackground Kind = Background();
  if (Kind != TBackground::Style) {
    const QColor Back = QtColor(Model_->Color());
    // Set without a colour group, the background applies to the disabled state as well, unlike the
    // text colour above.
    Palette.setColor(QPalette::Base, Back);
    if (Kind == TBackground::Window) Palette.setColor(QPalette::Window, Back);
  }
  Widget_->setPalette(Palette);
  // Only the Window kind fills the whole widget; a Base kind colours just the area its field draws
  // itself.
  Widget_->setAutoFillBackground(Kind == TBackground::Window);
}

void TQtMirror::ApplyHint() {
  // A hint shows where the control or one of its containers asks for hints.
  Widget_->setToolTip(HintShown(*Model_) ? QString::fromStdString(Model_->Hint()) : QString());
}

void TQtMirror::ApplyParent() {
  QWidget* NewParent = FindParentWidget ? FindParentWidget(Model_->Parent()) : nullptr;
  if (!NewParent) {
    // With no widget to move to, the control stays hidden until a later parent change finds one.
    Widget_->hide();
    return;
  }
  Widget_->setParent(NewParent);
  // Qt's setParent hides the widget and moves it to the new parent's corner, so position and
  // visibility are copied again from the model.
  Sync(TControlProperty::Left);
  Sync(TControlProperty::Visible);
}
