/*
 * Holds the state shared by all controls and the parent tree they sit in. Font and colour are
 * looked up through the parents at each read, so a change is stored once and then announced down
 * the tree to those who inherit it. Input and focus walk the same chain upwards, and user clicks
 * pass that check before the overridable Clicked runs.
 */
#include "platform/controls/control.h"

#include <algorithm>

#include "platform/controls/form.h"
#include "platform/controls/menus.h"

TControl::TControl(TComponent* Owner, std::string Name, TControl* Parent) : TComponent(Owner, std::move(Name)) {
  // The cast gives nullptr for a missing owner or one that is not a control, and the new control
  // then starts without a parent.
  SetParent(Parent ? Parent : dynamic_cast<TControl*>(Owner));
}

TControl::~TControl() {
  // Must come before the unlinking below, because the form is found through Parent_. Otherwise the
  // form would keep a pointer to a dead control.
  if (TForm* Form = ParentForm(); Form && Form->ActiveControl() == this) Form->SetActiveControl(nullptr);
  if (Parent_) std::erase(Parent_->Children_, this);
  // Children are not destroyed, only left without a parent.
  for (TControl* Child : Children_) Child->Parent_ = nullptr;
}

void TControl::SetLeft(int Value) { Update(Left_, Value, TControlProperty::Left); }
void TControl::SetTop(int Value) { Update(Top_, Value, TControlProperty::Top); }
void TControl::SetWidth(int Value) { Update(Width_, Value, TControlProperty::Width); }
void TControl::SetHeight(int Value) { Update(Height_, Value, TControlProperty::Height); }

void TControl::SetBounds(int Left, int Top, int Width, int Height) {
  SetLeft(Left);
  SetTop(Top);
  SetWidth(Width);
  SetHeight(Height);
}

void TControl::SetVisible(bool Value) { Update(Visible_, Value, TControlProperty::Visible); }
void TControl::SetEnabled(bool Value) { Update(Enabled_, Value, TControlProperty::Enabled); }
void TControl::SetCaption(const std::string& Value) { Update(Caption_, Value, TControlProperty::Caption); }
void TControl::SetHint(const std::string& Value) { Update(Hint_, Value, TControlProperty::Hint); }
void TControl::SetShowHint(bool Value) { Update(ShowHint_, Value, TControlProperty::ShowHint); }
void TControl::SetCursor(TCursor Value) { Update(Cursor_, Value, TControlProperty::Cursor); }
void TControl::SetPopupMenu(TPopupMenu* Value) { Update(PopupMenu_, Value, TControlProperty::PopupMenu); }

// Follows the chain up to the first control with a font of its own; a control without a parent
// uses its own Font_ even while ParentFont is on.
const TFont& TControl::Font() const { return ParentFont_ && Parent_ ? Parent_->Font() : Font_; }

void TControl::SetFont(const TFont& Value) {
  // While the font is inherited, an equal Font_ does not end the call, since ParentFont still has
  // to be turned off.
  if (!ParentFont_ && Font_ == Value) return;
  Font_ = Value;
  ParentFont_ = false;
  NotifyInherited(TControlProperty::Font);
}

void TControl::SetFontBold(bool Bold) {
  // Starts from the font in effect, so an inherited face and size are kept. SetFont then makes the
  // copy the control's own, even if Bold was already as asked.
  TFont Changed = Font();
  Changed.Bold = Bold;
  SetFont(Changed);
}

void TControl::SetParentFont(bool Value) {
  if (ParentFont_ == Value) return;
  // Must be read before ParentFont_ is cleared, as Font() would return the stale own font
  // afterwards.
  if (!Value) Font_ = Font();  // keeps the look it had
  ParentFont_ = Value;
  NotifyInherited(TControlProperty::Font);
}

TColor TControl::Color() const { return ParentColor_ && Parent_ ? Parent_->Color() : Color_; }

void TControl::SetColor(TColor Value) {
  if (!ParentColor_ && Color_ == Value) return;
  Color_ = Value;
  ParentColor_ = false;
  NotifyInherited(TControlProperty::Color);
}

void TControl::SetParentColor(bool Value) {
  if (ParentColor_ == Value) return;
  // As with the font, the inherited colour is copied while ParentColor_ is still on.
  if (!Value) Color_ = Color();
  ParentColor_ = Value;
  NotifyInherited(TControlProperty::Color);
}

bool TControl::InheritsFromParent(TControlProperty Property) const {
  // Any property other than Font is answered as colour, so callers pass only Font or Color.
  return Property == TControlProperty::Font ? ParentFont_ : ParentColor_;
}

void TControl::NotifyInherited(TControlProperty Property) {
  Notify(Property);
  // The walk stops at a child with its own value, because everything below it inherits from that
  // child or from nearer. If a panel sets its own font, a change on the form skips the panel and
  // its contents.
  for (TControl* Child : Children_)
    if (Child->InheritsFromParent(Property)) Child->NotifyInherited(Property);
}

void TControl::SetParent(TControl* Value) {
  if (Value == Parent_) return;
  if (Parent_) std::erase(Parent_->Children_, this);
  Parent_ = Value;
  // Appended at the end, so a control that moves away and back becomes the last of its siblings.
  if (Parent_) Parent_->Children_.push_back(this);
  Notify(TControlProperty::Parent);
}

TForm* TControl::ParentForm() {
  for (TControl* Control = this; Control; Control = Control->Parent_)
    if (auto* Form = dynamic_cast<TForm*>(Control)) return Form;
  return nullptr;
}

void TControl::SetFocus() {
  if (!AcceptsInput()) return;
  if (TForm* Form = ParentForm()) Form->SetActiveControl(this);
  // Sent even if the control was already the active one, so the view can take the focus again.
  Notify(TControlProperty::Focus);
}

bool TControl::Focused() {
  TForm* Form = ParentForm();
  return Form && Form->ActiveControl() == this;
}

bool TControl::AcceptsInput() const {
  for (const TControl* Control = this; Control; Control = Control->Parent_) {
    if (!Control->Enabled_) return false;
    // A hidden form does not block input, but a disabled one does, through the check above.
    if (!Control->Visible_ && !dynamic_cast<const TForm*>(Control)) return false;
  }
  return true;
}

void TControl::Click() {
  if (AcceptsInput()) Clicked();
}

void TControl::Clicked() { Fire(OnClick); }

void TControl::Fire(const TNotifyEvent& Handler) {
  if (Handler) Handler(this);
}

void TControl::UserContextMenu(int ScreenX, int ScreenY) {
  if (AcceptsInput() && PopupMenu_ && PopupMenu_->AutoPopup()) PopupMenu_->Popup(ScreenX, ScreenY);
}
